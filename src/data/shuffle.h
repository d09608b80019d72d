// Random orders, drawn from the game's shared random source.
#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "base/random.h"
#include "base/table.h"

namespace pluvenna {

namespace SlimeUtility {

// Swaps two random elements, as many times as there are elements.
template <class Array>
Array& ShuffleArray(Array& array) {
  const int length = static_cast<int>(std::size(array));
  for (int swaps = 0; swaps < length; ++swaps) {
    const int x = SharedRandom().Int(0, length);
    const int y = SharedRandom().Int(0, length);
    std::swap(array[x], array[y]);
  }
  return array;
}

}  // namespace SlimeUtility

namespace DictionaryExtensions {

// The table's keys, every order as likely as any other. Walk these to change entries in a random order.
template <class T, class Key>
std::vector<Key> ShuffledKeys(const Table<T, Key>& source) {
  std::vector<Key> keys;
  keys.reserve(source.size());
  for (const auto& entry : source) {
    keys.push_back(entry.first);
    std::swap(keys.back(), SharedRandom().Pick(keys));
  }
  return keys;
}

// A new table with copies of the entries in a random order.
template <class T, class Key>
Table<T, Key> Shuffle(const Table<T, Key>& source) {
  Table<T, Key> shuffled;
  for (const Key& key : ShuffledKeys(source)) shuffled.Add(key, source.at(key));
  return shuffled;
}

}  // namespace DictionaryExtensions
}  // namespace pluvenna
