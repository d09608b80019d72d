// A keyed table that iterates in insertion order, as `for (auto& [key, value] : table)`.
//
// A reference to a value stays valid until its entry is erased or the whole table is replaced, and adding
// entries disturbs no walk that is under way.
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace pluvenna {

// The key under which the game's tables file the thing with this index.
inline std::string KeyOf(int index) { return std::to_string(index); }

template <class T, class Key = std::string>
class Table {
  // The index of a table with text keys refers to the keys inside the entries, so look-ups copy nothing.
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

 public:
  using value_type = std::pair<const Key, T>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  Table() = default;
  Table(std::initializer_list<value_type> initial) {
    for (const auto& [key, value] : initial) Add(key, value);
  }
  Table(const Table& other) : entries(other.entries) {
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) index.emplace(entry->first, entry);
  }
  Table(Table&&) noexcept = default;
  Table& operator=(Table other) noexcept {
    entries.swap(other.entries);
    index.swap(other.index);
    return *this;
  }

  // The value under `key`, or null.
  T* Find(KeyView key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->second;
  }
  const T* Find(KeyView key) const { return const_cast<Table*>(this)->Find(key); }

  // Adds an entry unless the key is taken, and says whether it did.
  bool Add(KeyView key, T value) {
    if (contains(key)) return false;
    Append(key, std::move(value));
    return true;
  }

  // The value under `key`, which is added with its default when it is missing.
  T& operator[](KeyView key) {
    T* const found = Find(key);
    return found ? *found : Append(key, T());
  }

  // The value under `key`, which must be present.
  T& at(KeyView key) {
    T* const found = Find(key);
    if (!found) throw std::out_of_range("The table has no such key.");
    return *found;
  }
  const T& at(KeyView key) const { return const_cast<Table*>(this)->at(key); }

  bool erase(KeyView key) {
    const auto found = index.find(key);
    if (found == index.end()) return false;
    const iterator entry = found->second;
    index.erase(found);
    entries.erase(entry);
    return true;
  }

  void clear() {
    index.clear();
    entries.clear();
  }

  bool contains(KeyView key) const { return index.contains(key); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }

  bool operator==(const Table& other) const { return entries == other.entries; }

 private:
  T& Append(KeyView key, T value) {
    const iterator entry = entries.emplace(entries.end(), Key(key), std::move(value));
    index.emplace(entry->first, entry);
    return entry->second;
  }

  std::list<value_type> entries;
  std::unordered_map<KeyView, iterator> index;
};

}  // namespace pluvenna
