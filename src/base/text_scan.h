// Walks a text piece by piece without copying it.
#pragma once

#include <algorithm>
#include <string_view>

namespace pluvenna {

// Takes the text up to the next separator off the front of `rest`, and drops the separator.
inline std::string_view TakeUntil(std::string_view& rest, char separator) {
  const std::string_view taken = rest.substr(0, rest.find(separator));
  rest.remove_prefix(std::min(rest.size(), taken.size() + 1));
  return taken;
}

}  // namespace pluvenna
