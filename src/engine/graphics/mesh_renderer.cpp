/*
 * Measures the mesh once, carries its box into the world through the node's matrix, and hands the
 * list a draw call only when that box is in view.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/geometry.h"

namespace pluvenna {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : Renderer(std::move(material)), mesh(std::move(mesh)) {}

const Bounds& MeshRenderer::MeshBounds() const {
  // Measured at the first call and then kept, as nothing here replaces the mesh. Without a mesh
  // the box is a default one.
  if (!meshBounds) meshBounds = mesh ? MeasureBounds(*mesh) : Bounds{};
  return *meshBounds;
}

Bounds MeshRenderer::WorldBounds() const { return MeshBounds().Transformed(GetNode().WorldMatrix()); }

void MeshRenderer::AppendTo(Mesh& target, float /*apparentSize*/) const {
  if (mesh) AppendMesh(target, *mesh, GetNode().WorldMatrix(), tint);
}

void MeshRenderer::Submit(DrawList& list) const {
  const Bounds bounds = WorldBounds();
  if (!list.Sees(bounds)) return;
  list.Add({.mesh = mesh,
            .material = material,
            .properties = &properties,
            .model = GetNode().WorldMatrix(),
            .tint = tint},
           bounds.Center());
}

}  // namespace pluvenna
