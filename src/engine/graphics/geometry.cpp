/*
 * Builds and thins triangle lists for the renderers. The append functions add to whatever a mesh
 * already holds, so new indices are shifted by the number of vertices present beforehand. That
 * fixes an order: AppendIndices runs before the source's vertices go in.
 */
#include "engine/graphics/geometry.h"

namespace pluvenna {

void AppendQuad(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({.position = center - right - up, .color = color, .uv = {0, 1}});
  mesh.vertices.push_back({.position = center - right + up, .color = color, .uv = {0, 0}});
  mesh.vertices.push_back({.position = center + right + up, .color = color, .uv = {1, 0}});
  mesh.vertices.push_back({.position = center + right - up, .color = color, .uv = {1, 1}});
  // Both triangles face along cross(up, right).
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

void AppendMesh(Mesh& mesh, const Mesh& source, const Mat4& matrix, Color tint) {
  const std::size_t firstIndex = mesh.indices.size();
  AppendIndices(mesh, source);
  // Mirroring turns triangles inside out, and reversing the new indices turns each one back: 0 1 2
  // 3 4 5 becomes 5 4 3 2 1 0. Those before firstIndex belong to earlier geometry and stay.
  if (Mirrors(matrix)) std::reverse(mesh.indices.begin() + firstIndex, mesh.indices.end());

  const glm::mat3 normalMatrix = NormalMatrix(matrix);
  for (Vertex vertex : source.vertices) {
    vertex.position = TransformPoint(matrix, vertex.position);
    vertex.normal = normalMatrix * vertex.normal;
    vertex.color = vertex.color * tint;
    mesh.vertices.push_back(vertex);
  }
}

void DropBackFaces(Mesh& mesh, Vec3 eye) {
  std::vector<std::uint32_t>& indices = mesh.indices;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[indices[i]].position;
    const Vec3 b = mesh.vertices[indices[i + 1]].position;
    const Vec3 c = mesh.vertices[indices[i + 2]].position;
    // Copying every triangle and counting only some spares a branch that goes either way at random.
    for (const int corner : {0, 1, 2}) indices[kept + corner] = indices[i + corner];
    // Adds 3 for a triangle that faces the eye and 0 otherwise, so that the next one overwrites
    // it. Without an area the cross product is zero and the test fails. Since kept never passes i,
    // no unread index is lost.
    kept += 3 * (glm::dot(glm::cross(b - a, c - a), eye - a) > 0);
  }
  indices.resize(kept);
}

Bounds MeasureBounds(const Mesh& mesh) {
  Bounds bounds;
  for (const Vertex& vertex : mesh.vertices) bounds.Enclose(vertex.position);
  return bounds;
}

void AppendIndices(Mesh& mesh, const Mesh& source) {
  const auto firstVertex = static_cast<std::uint32_t>(mesh.vertices.size());
  const auto added = mesh.indices.insert(mesh.indices.end(), source.indices.begin(), source.indices.end());
  std::for_each(added, mesh.indices.end(), [firstVertex](std::uint32_t& index) { index += firstVertex; });
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
  // The cofactors are the inverse transpose without its division, so a scale of zero does no harm.
  const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
  const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
  // A negative determinant reverses the cofactors. Mirroring x gives the diagonal (1, -1, -1);
  // negated it is (-1, 1, 1), which flips x alone.
  return Mirrors(matrix) ? -cofactors : cofactors;
}

}  // namespace pluvenna
