// Decoding of UTF-8, the encoding of every text in the program.
#pragma once

#include <string_view>

namespace pluvenna {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Takes the first character off `text`, which is not empty. Bytes that are no UTF-8 come out one at a time as
// the replacement character.
char32_t TakeCodePoint(std::string_view& text);

}  // namespace pluvenna
