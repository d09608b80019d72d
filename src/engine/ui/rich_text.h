// Reads the markup of a label: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red> and <size=40>, each up to its
// closing tag. Anything else in angle brackets is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace pluvenna {

struct Letter {
  char32_t character = 0;
  std::optional<Color> color;  // Where these are absent, the label's own hold.
  std::optional<float> size;
};

// Bytes that are not UTF-8 are dropped.
std::vector<Letter> ParseRichText(std::string_view markup);

std::string WithoutTags(std::string_view markup);

}  // namespace pluvenna
