// Checks of values that were read from JSON, which report a fault by the path of its field.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "base/json.h"

namespace pluvenna {

// Throws a JsonError that reads "field: problem".
[[noreturn]] inline void Reject(std::string_view field, std::string_view problem) {
  throw JsonError(std::string(problem)).Within(field);
}

inline void Require(bool holds, std::string_view field, std::string_view problem) {
  if (!holds) Reject(field, problem);
}

inline void RequireRange(std::string_view field, double value, double least, double most) {
  if (value >= least && value <= most) return;
  Reject(field, fmt::format("must be from {} to {}", least, most));
}

inline void RequireIndex(std::string_view field, int value, std::size_t count) {
  RequireRange(field, value, 0, static_cast<double>(count) - 1);
}

inline void RequirePositive(std::string_view field, double value) {
  Require(value > 0, field, "must be above 0");
}

inline void RequireCount(std::string_view field, std::size_t count, std::size_t expected) {
  if (count != expected) Reject(field, fmt::format("must have {} entries, not {}", expected, count));
}

inline void RequireAtLeast(std::string_view field, std::size_t count, std::size_t least) {
  if (count < least) {
    Reject(field, fmt::format("must have at least {} entries, not {}", least, count));
  }
}

// Runs `check`, and puts `step` in front of the path of any fault that it finds.
template <class Check>
void CheckWithin(std::string_view step, Check check) {
  try {
    check();
  } catch (const JsonError& error) {
    throw error.Within(step);
  }
}

// Calls `check(entry, position)` for every entry of the list called `field`.
template <class List, class Check>
void CheckEach(std::string_view field, const List& list, Check check) {
  int position = 0;
  for (const auto& entry : list) {
    CheckWithin(fmt::format("{}.{}", field, position), [&] { check(entry, position); });
    ++position;
  }
}

// Calls `check(value, key)` for every entry of the table called `field`.
template <class KeyedTable, class Check>
void CheckEachKeyed(std::string_view field, const KeyedTable& table, Check check) {
  for (const auto& entry : table) {
    CheckWithin(fmt::format("{}.{}", field, entry.first), [&] { check(entry.second, entry.first); });
  }
}

}  // namespace pluvenna
