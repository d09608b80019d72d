/*
 * Scales the canvas by the tighter fit and centres it: a 1080 by 2400 window shows 1080 by 1920
 * pixels from (0, 240).
 */
#include "engine/input/screen.h"

#include <algorithm>
#include <glm/common.hpp>

namespace pluvenna {

Letterbox::Letterbox(glm::ivec2 windowSize) {
  const glm::vec2 fit = glm::vec2(windowSize) / kCanvasSize;
  // At least one pixel each way, so ToCanvas never divides by zero.
  size = glm::max(glm::ivec2(glm::round(kCanvasSize * std::min(fit.x, fit.y))), 1);
  origin = (windowSize - size) / 2;
}

glm::vec2 Letterbox::ToCanvas(glm::vec2 pixel) const {
  return (pixel - glm::vec2(origin)) / glm::vec2(size) * kCanvasSize;
}

}  // namespace pluvenna
