// The portrait picture that the game is laid out on, and its place in a window of any shape.
//
// Canvas units run from (0, 0) at the lower left to kCanvasSize. Touches, camera projections and the
// interface all use them, so nothing but the device needs to know about pixels.
#pragma once

#include <glm/vec2.hpp>

namespace pluvenna {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;
inline const glm::vec2 kCanvasSize{kCanvasWidth, kCanvasHeight};

// The largest centred part of a window that has the canvas's shape, in pixels from the lower left.
struct Letterbox {
  explicit Letterbox(glm::ivec2 windowSize);

  glm::vec2 ToCanvas(glm::vec2 pixel) const;

  glm::ivec2 size;
  glm::ivec2 origin;
};

}  // namespace pluvenna
