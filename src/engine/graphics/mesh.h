// Triangles as plain data. Renderers share a finished mesh and never change it.
// A triangle (a, b, c) faces along cross(b - a, c - a): clockwise when seen from the front.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/math.h"

namespace pluvenna {

struct Vertex {
  Vec3 position{};
  Vec3 normal = kUp;
  Color color = kWhite;
  Vec2 uv{};
  // On a skinned mesh the vertex follows bones[0], blended towards bones[1] by `boneBlend`.
  std::array<std::uint16_t, 2> bones{};
  float boneBlend = 0;
};

// Moves some vertices by their offsets when its weight is 100.
struct BlendShape {
  struct Offset {
    std::uint32_t vertex = 0;
    Vec3 position{};
  };

  std::string name;
  std::vector<Offset> offsets;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<BlendShape> blendShapes;
  // For each bone, the matrix from the mesh's space into the bone's space at rest.
  std::vector<Mat4> bindPoses;

  std::size_t TriangleCount() const { return indices.size() / 3; }
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace pluvenna
