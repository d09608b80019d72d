#include "base/utf8.h"

#include <bit>

namespace pluvenna {
namespace {

// The least code point that needs a sequence of each length. A longer spelling of a smaller one is invalid.
constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  if (length == 1 || length >= std::size(kLeastOfLength) || text.size() < length - 1) {
    return kReplacementCharacter;
  }

  char32_t code = lead & (0x7F >> length);
  for (const char next : text.substr(0, length - 1)) {
    if ((next & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (next & 0x3F);
  }
  if (code < kLeastOfLength[length] || code > kLastCodePoint || IsSurrogate(code)) {
    return kReplacementCharacter;
  }
  text.remove_prefix(length - 1);
  return code;
}

}  // namespace pluvenna
