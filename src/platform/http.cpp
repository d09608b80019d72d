/*
 * Percent-encodes text and joins named values into a query or form, keeping their order and any
 * repeated names.
 */
#include "platform/http.h"

namespace pluvenna {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  // The byte must be unsigned, or one above 127 could give a negative index below. Byte 195 gives
  // 12 and 3, so "%C3".
  for (const unsigned char c : text) {
    if (IsUnreserved(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += {'%', kHexDigits[c / 16], kHexDigits[c % 16]};
    }
  }
  return encoded;
}

std::string EncodeFields(const HttpFields& fields) {
  std::string encoded;
  for (const auto& [name, value] : fields) {
    if (!encoded.empty()) encoded += '&';
    encoded += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return encoded;
}

}  // namespace pluvenna
