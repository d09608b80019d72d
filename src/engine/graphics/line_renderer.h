// Draws a ribbon that faces the camera through points in world space. Its texture coordinate u runs from
// 0 at the first point to 1 at the last, and v across it.
#pragma once

#include <vector>

#include "engine/graphics/renderer.h"

namespace pluvenna {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;

  // The shader "dashed" suits it, with a "_RepeatCount" of dashes; so does "unlit".
  explicit LineRenderer(MaterialPtr material = nullptr) : Renderer(std::move(material)) {}

 private:
  void Submit(DrawList& list) const override;
};

}  // namespace pluvenna
