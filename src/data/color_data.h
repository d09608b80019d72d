// The colours of a condition line, text and mark alike.
#pragma once

#include "base/color.h"

namespace pluvenna::ColorData {

// The condition is met.
inline constexpr Color WHITE = Color::Bytes(255, 255, 255);

// It is not. Despite the name, a light red.
inline constexpr Color GRAY = Color::Bytes(248, 180, 180);

}  // namespace pluvenna::ColorData
