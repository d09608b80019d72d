// Marks scenery for its shader, which reads how far a vertex sways from uv.x and how much it glows from uv.y.
#pragma once

#include <algorithm>

#include "content/kit/shape.h"

namespace pluvenna {

// A plant standing on y = 0 whose top sways by `reach`.
inline Shape Swaying(Shape plant, float reach) {
  float height = 0;
  for (const Vertex& vertex : plant.vertices) height = std::max(height, vertex.position.y);
  for (Vertex& vertex : plant.vertices) {
    const float share = InverseLerp(0, height, vertex.position.y);
    vertex.uv.x = reach * share * share;
  }
  return plant;
}

// Keeps its colour in shade and at night, and pulses gently.
inline Shape Glowing(Shape shape, float amount = 1) {
  for (Vertex& vertex : shape.vertices) vertex.uv.y = amount;
  return shape;
}

}  // namespace pluvenna
