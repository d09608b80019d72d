/*
 * Bends a copy of the mesh on the CPU whenever it is drawn or appended. Submit tests a box around
 * all the joints' placements of the resting mesh, then AppendTo copies the vertices into the
 * list's stream, adds the blend shapes and lets one or two joints carry each vertex. A skin
 * without bones takes the same path, with its node's matrix as the only joint.
 */
#include "engine/graphics/skinned_mesh_renderer.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/geometry.h"

namespace pluvenna {
namespace {

constexpr float kFullWeight = 100;

// From the mesh's space at rest into the world.
struct Joint {
  glm::mat3 linear;
  Vec3 offset;
  glm::mat3 normals;

  // The matrix's last column is its translation. Normals need a matrix of their own, since uneven
  // scaling would tilt them off the surface.
  explicit Joint(const Mat4& matrix) : linear(matrix), offset(matrix[3]), normals(NormalMatrix(matrix)) {}
};

void ApplyShapes(std::span<Vertex> vertices, std::span<const BlendShape> shapes,
                 std::span<const float> weights) {
  // Stops at the shorter list, because weights stays empty until one is first set. A weight of 25
  // adds a quarter of each offset.
  for (std::size_t i = 0; i < std::min(shapes.size(), weights.size()); ++i) {
    if (weights[i] == 0) continue;
    const float share = weights[i] / kFullWeight;
    for (const BlendShape::Offset& offset : shapes[i].offsets) {
      vertices[offset.vertex].position += offset.position * share;
    }
  }
}

void Bend(Vertex& vertex, std::span<const Joint> joints) {
  const auto joint = [&](int slot) -> const Joint& {
    // An index past the end takes the last joint. The list must not be empty, or size() - 1 would
    // wrap round; JointCount sees to that by returning at least 1.
    return joints[std::min<std::size_t>(vertex.bones[slot], joints.size() - 1)];
  };
  Vec3 position = joint(0).linear * vertex.position + joint(0).offset;
  Vec3 normal = joint(0).normals * vertex.normal;
  if (vertex.boneBlend > 0) {
    // boneBlend is the second joint's share: at 0.25 the vertex ends up a quarter of the way from
    // the first joint's placement to the second's.
    position += (joint(1).linear * vertex.position + joint(1).offset - position) * vertex.boneBlend;
    normal += (joint(1).normals * vertex.normal - normal) * vertex.boneBlend;
  }
  vertex.position = position;
  vertex.normal = normal;
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr mesh, MaterialPtr material, std::vector<Node*> bones)
    : MeshRenderer(std::move(mesh), std::move(material)), bones(std::move(bones)) {}

int SkinnedMeshRenderer::BlendShapeCount() const {
  return GetMesh() ? std::ssize(GetMesh()->blendShapes) : 0;
}

float SkinnedMeshRenderer::BlendShapeWeight(int shape) const {
  return shape >= 0 && shape < std::ssize(weights) ? weights[shape] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
  if (shape < 0 || shape >= BlendShapeCount()) return;
  // The first call grows the list from nothing to one weight per shape, with zeros for the others,
  // so the index is in range.
  weights.resize(BlendShapeCount());
  weights[shape] = weight;
}

int SkinnedMeshRenderer::JointCount() const { return std::max<int>(std::ssize(bones), 1); }

Mat4 SkinnedMeshRenderer::JointMatrix(int joint) const {
  // Needs a mesh, so both callers return early without one. A bone that has no bind pose follows
  // the renderer's node instead.
  const std::vector<Mat4>& bindPoses = GetMesh()->bindPoses;
  if (bones.empty() || joint >= std::ssize(bindPoses)) return GetNode().WorldMatrix();
  return bones[joint]->WorldMatrix() * bindPoses[joint];
}

// Every bent vertex lies between the places to which its bones would carry the whole mesh.
Bounds SkinnedMeshRenderer::WorldBounds() const {
  Bounds bounds;
  if (MeshBounds().Empty()) return bounds;
  for (int joint = 0; joint < JointCount(); ++joint) {
    const Bounds carried = MeshBounds().Transformed(JointMatrix(joint));
    bounds.Enclose(carried.min);
    bounds.Enclose(carried.max);
  }
  return bounds;
}

void SkinnedMeshRenderer::AppendTo(Mesh& target, float apparentSize) const {
  if (!GetMesh()) return;
  const Mesh& source = farMesh && apparentSize < farBelow ? *farMesh : *GetMesh();
  AppendIndices(target, source);
  target.vertices.insert(target.vertices.end(), source.vertices.begin(), source.vertices.end());
  // Only the tail that was just added, since the target may already hold other geometry. The span
  // is taken after the insertion, which may move the whole vector.
  const std::span<Vertex> vertices = std::span(target.vertices).last(source.vertices.size());

  std::vector<Joint> joints;
  joints.reserve(JointCount());
  for (int joint = 0; joint < JointCount(); ++joint) joints.emplace_back(JointMatrix(joint));

  // Shapes go first, because their offsets are in the space of the resting mesh, which a vertex
  // leaves once it is bent.
  ApplyShapes(vertices, source.blendShapes, weights);
  for (Vertex& vertex : vertices) Bend(vertex, joints);
  if (tint == kWhite) return;
  // The tint goes into the vertices, so skins of different tints can still share a draw call.
  for (Vertex& vertex : vertices) vertex.color = vertex.color * tint;
}

void SkinnedMeshRenderer::Submit(DrawList& list) const {
  const Bounds bounds = WorldBounds();
  if (list.Sees(bounds)) {
    AppendTo(list.Stream(material, properties, bounds.Center()), list.ApparentSize(bounds));
  }
}

}  // namespace pluvenna
