/*
 * Copies vertices and indices into OpenGL buffers and draws ranges of them as triangles. Fill and
 * the quad version of Stream both call Upload, which replaces the contents of both buffers and
 * leaves them bound, and then Describe, which records where the attributes lie. That order
 * matters, because an attribute pointer refers to the vertex array and the array buffer bound at
 * that moment.
 */
#include "device/gl_mesh.h"

#include <GLES3/gl3.h>

namespace pluvenna {
namespace {

// The numeric values serve as attribute locations, Position 0 to Uv 3, so reordering them breaks
// the match with the shaders.
enum class Attribute { Position, Normal, Color, Uv };

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class VertexType>
void Describe(Attribute attribute, int components, GLenum type, std::size_t offset) {
  const auto location = static_cast<GLuint>(attribute);
  glEnableVertexAttribArray(location);
  // Integer components are normalized, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(VertexType),
                        BufferOffset(offset));
}

}  // namespace

GlMesh::GlMesh(const Mesh& mesh) { Fill(mesh, GL_STATIC_DRAW); }

void GlMesh::Stream(const Mesh& mesh) { Fill(mesh, GL_STREAM_DRAW); }

void GlMesh::Stream(std::span<const Quad> quads) {
  std::vector<std::uint32_t> corners;
  corners.reserve(quads.size() * kIndicesPerQuad);
  for (std::uint32_t first = 0; first < 4 * quads.size(); first += 4) {
    // Both triangles share the diagonal from corner 0 to corner 2: the quad whose first vertex is
    // 8 gives 8, 9, 10, 8, 10, 11.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) corners.push_back(first + corner);
  }
  Upload(std::as_bytes(quads), corners, GL_STREAM_DRAW);
  Describe<QuadVertex>(Attribute::Position, 2, GL_FLOAT, offsetof(QuadVertex, position));
  Describe<QuadVertex>(Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color));
  Describe<QuadVertex>(Attribute::Uv, 2, GL_FLOAT, offsetof(QuadVertex, uv));
}

void GlMesh::Draw(IndexRange range) const {
  glBindVertexArray(layout);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                 BufferOffset(range.first * sizeof(std::uint32_t)));
}

void GlMesh::Fill(const Mesh& mesh, unsigned usage) {
  Upload(std::as_bytes(std::span(mesh.vertices)), mesh.indices, usage);
  Describe<Vertex>(Attribute::Position, 3, GL_FLOAT, offsetof(Vertex, position));
  Describe<Vertex>(Attribute::Normal, 3, GL_FLOAT, offsetof(Vertex, normal));
  Describe<Vertex>(Attribute::Color, 4, GL_FLOAT, offsetof(Vertex, color));
  Describe<Vertex>(Attribute::Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
}

void GlMesh::Upload(std::span<const std::byte> vertexData, std::span<const std::uint32_t> indexData,
                    unsigned usage) {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, vertexData.size_bytes(), vertexData.data(), usage);
  // The vertex array remembers this binding, which is why Draw binds nothing but the layout.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexData.size_bytes(), indexData.data(), usage);
}

}  // namespace pluvenna
