// A table in the form of two parallel lists, for formats that cannot hold keys other than texts.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/json_record.h"
#include "base/table.h"

namespace pluvenna {

template <class TKey, class TValue>
class Serialization {
 public:
  std::vector<TKey> keys;
  std::vector<TValue> values;

  Serialization() = default;
  explicit Serialization(Table<TValue, TKey> target) : target(std::move(target)) {}

  const Table<TValue, TKey>& ToDictionary() const { return target; }

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : target) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  // Ignores the surplus of the longer list. Throws a std::invalid_argument when a key comes twice.
  void OnAfterDeserialize() {
    target.clear();
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
      if (!target.Add(keys[i], values[i])) throw std::invalid_argument("A key of the table comes twice.");
    }
  }

  JSON_RECORD("Serialization", keys, values)

 private:
  Table<TValue, TKey> target;
};

}  // namespace pluvenna
