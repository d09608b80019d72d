#include "protocol/server_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace pluvenna {

namespace ServerData {

std::string Locate(std::string_view path) {
  return fmt::format("{}{}{}", URL, URL.ends_with('/') ? "" : "/", path);
}

std::string Address(std::string_view endpoint) { return Locate(endpoint) + '?'; }

}  // namespace ServerData

// No sign, blank, point or exponent: a damaged number is refused, never read as another.
std::optional<std::int64_t> ParseRequestNumber(std::string_view text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.empty() || !std::all_of(text.begin(), text.end(), digit)) return std::nullopt;
  std::int64_t number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || number > kLargestRequestNumber) return std::nullopt;
  return number;
}

}  // namespace pluvenna
