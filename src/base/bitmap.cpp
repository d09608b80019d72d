/*
 * Copies blocks between pictures and blends single samples, clipping coordinates to the picture's
 * edges.
 */
#include "base/bitmap.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace pluvenna {

Bitmap::Bitmap(glm::ivec2 size, Pixel fill)
    : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

void Bitmap::Paste(const Bitmap& source, glm::ivec2 corner) {
  const glm::ivec2 from = glm::max(corner, 0);
  const glm::ivec2 to = glm::min(corner + source.size, size);
  if (from.x >= to.x) return;
  for (int y = from.y; y < to.y; ++y) {
    std::copy_n(&source.At(from.x - corner.x, y - corner.y), to.x - from.x, &At(from.x, y));
  }
}

Bitmap Bitmap::Cropped(glm::ivec2 corner, glm::ivec2 blockSize) const {
  Bitmap block(blockSize);
  // With corner (2, 1) the picture lands at (-2, -1), so its pixel (2, 1) becomes the block's (0,
  // 0).
  block.Paste(*this, -corner);
  return block;
}

Pixel Bitmap::Sample(glm::vec2 uv) const {
  if (pixels.empty()) return Pixel(0);
  // Pixel centres lie half a pixel in: at width 4, u = 0.5 gives 1.5, midway between columns 1 and
  // 2.
  const glm::vec2 point = glm::clamp(uv * glm::vec2(size) - 0.5f, glm::vec2(0), glm::vec2(size - 1));
  const glm::ivec2 low(point);
  const glm::ivec2 high = glm::min(low + 1, size - 1);
  const glm::vec2 share = point - glm::vec2(low);
  const auto row = [&](int y) {
    return glm::mix(glm::vec4(At(low.x, y)), glm::vec4(At(high.x, y)), share.x);
  };
  // The added half turns truncation into rounding.
  return Pixel(glm::mix(row(low.y), row(high.y), share.y) + 0.5f);
}

}  // namespace pluvenna
