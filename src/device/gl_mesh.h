// Vertices and indices on the graphics card, laid out as assets/shaders/common.glsl expects them.
#pragma once

#include <span>

#include "device/gl_object.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/quad_batch.h"

namespace pluvenna {

class GlMesh {
 public:
  // Empty, for contents that are replaced at every picture.
  GlMesh() = default;
  explicit GlMesh(const Mesh& mesh);

  void Stream(const Mesh& mesh);

  // Quad n becomes the indices from n * kIndicesPerQuad on.
  void Stream(std::span<const Quad> quads);
  static constexpr std::size_t kIndicesPerQuad = 6;

  void Draw(IndexRange range) const;

 private:
  void Fill(const Mesh& mesh, unsigned usage);
  void Upload(std::span<const std::byte> vertexData, std::span<const std::uint32_t> indexData,
              unsigned usage);

  GlObject layout = GlObject::VertexArray();
  GlObject vertices = GlObject::Buffer();
  GlObject indices = GlObject::Buffer();
};

}  // namespace pluvenna
