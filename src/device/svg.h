// Turns SVG drawings into pixels: shapes, strokes and gradients, but no text, filters or clipping.
#pragma once

#include <string_view>

#include "base/bitmap.h"

namespace pluvenna {

// Stretches the drawing to exactly `size`. Throws a UserError when the text is not an SVG drawing.
Bitmap RasterizeSvg(std::string_view svg, glm::ivec2 size);

}  // namespace pluvenna
