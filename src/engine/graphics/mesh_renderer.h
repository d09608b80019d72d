// Draws a mesh at its node, in one draw call unless a MeshCombiner has taken it over.
#pragma once

#include <optional>

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace pluvenna {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer(MeshPtr mesh, MaterialPtr material);

  // May be null, which draws nothing.
  const MeshPtr& GetMesh() const { return mesh; }

  virtual Bounds WorldBounds() const;

  // Appends its triangles as they stand now, in world space. `apparentSize` is as in DrawList.
  virtual void AppendTo(Mesh& target, float apparentSize) const;

 protected:
  const Bounds& MeshBounds() const;

 private:
  void Submit(DrawList& list) const override;

  MeshPtr mesh;
  mutable std::optional<Bounds> meshBounds;
};

}  // namespace pluvenna
