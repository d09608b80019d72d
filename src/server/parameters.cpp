/*
 * Splits encoded fields into a map of decoded names and values, then hands them out as views or as
 * checked texts and numbers. The checks come on reading, not on adding, so a malformed value does
 * no harm to a request that never asks for it.
 */
#include "server/parameters.h"

#include <fmt/format.h>

#include <charconv>

#include "base/text_format.h"
#include "base/text_scan.h"
#include "data/slime_utility.h"
#include "server/refusal.h"

namespace pluvenna {
namespace {

// Several times what any request has. Each takes far more memory to keep than bytes to send.
constexpr int kMostFields = 64;

// The byte that `text` opens with, if it opens with "%XX".
std::optional<char> EscapedByte(std::string_view text) {
  if (text.size() < 3 || text[0] != '%') return std::nullopt;
  unsigned char byte = 0;
  const char* const end = text.data() + 3;
  // Both digits must be consumed: "%41" gives the byte 0x41, while "%4g" stops after the 4 and is
  // no escape.
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

// What is no escape stands for itself, apart from a plus, which is a space: "a+b%2Bc%" becomes "a
// b+c%".
std::string PercentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  while (!text.empty()) {
    const std::optional<char> escaped = EscapedByte(text);
    decoded += escaped.value_or(text[0] == '+' ? ' ' : text[0]);
    text.remove_prefix(escaped ? 3 : 1);
  }
  return decoded;
}

Refusal Malformed(std::string_view name) {
  return Refusal(ServerError::CHEATING_DOUBT, fmt::format("{} is missing or malformed", name));
}

}  // namespace

void Parameters::AddEncoded(std::string_view fields) {
  // The limit holds for each call, so a query and a form may bring 64 fields each.
  for (int count = 0; count < kMostFields && !fields.empty(); ++count) {
    std::string_view field = TakeUntil(fields, '&');
    const std::string_view name = TakeUntil(field, '=');
    // Decoding comes after the splitting, so that an escaped "&" or "=" stays inside its value.
    values.try_emplace(PercentDecode(name), PercentDecode(field));
  }
}

std::string_view Parameters::Optional(std::string_view name) const { return Find(name).value_or(""); }

// The view points into the map and is good for as long as these Parameters live.
std::optional<std::string_view> Parameters::Find(std::string_view name) const {
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::string_view Parameters::Text(std::string_view name) const {
  const std::string_view text = Optional(name);
  if (text.empty() || SlimeUtility::ByteToString(text) != text) throw Malformed(name);
  return text;
}

int Parameters::Integer(std::string_view name) const {
  const std::optional<int> number = ParseNumber(Optional(name));
  if (!number) throw Malformed(name);
  return *number;
}

}  // namespace pluvenna
