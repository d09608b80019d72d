// The interface of one frame as plain data: quads in painting order, which engine/ui fills and the device
// draws over the world. Consecutive quads that share a texture cost one draw call.
#pragma once

#include <array>
#include <vector>

#include "engine/graphics/texture.h"

namespace pluvenna {

struct QuadVertex {
  glm::vec2 position{};  // Canvas units from the lower left.
  glm::vec2 uv{};
  Pixel color{255};  // Multiplies the texture.
};

// Corners in order around the edge, either way. A triangle repeats its last corner.
using Quad = std::array<QuadVertex, 4>;

struct QuadBatch {
  struct Run {
    TexturePtr texture;  // Null paints plain colour.
    int quadCount = 0;
  };

  void Add(const TexturePtr& texture, const Quad& quad) {
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture});
    ++runs.back().quadCount;
    quads.push_back(quad);
  }

  void Clear() {
    quads.clear();
    runs.clear();
  }

  std::vector<Quad> quads;
  std::vector<Run> runs;
};

}  // namespace pluvenna
