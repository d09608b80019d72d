// Draws a mesh that is bent by bones and blend shapes. The bending is done when a picture is made, and
// only for what it shows; all skins that share a material come out as one draw call.
#pragma once

#include <vector>

#include "engine/graphics/mesh_renderer.h"

namespace pluvenna {

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  // One for each of the mesh's bind poses; they belong to the same object as this renderer. Without any,
  // the mesh follows the renderer's own node.
  std::vector<Node*> bones;

  // A coarser mesh with the same bones and blend shapes, drawn while the skin fills less than `farBelow`
  // of the picture's height.
  MeshPtr farMesh;
  float farBelow = 0.05f;

  SkinnedMeshRenderer(MeshPtr mesh, MaterialPtr material, std::vector<Node*> bones = {});

  // Weights run from 0 to 100. A shape that the mesh does not have is ignored.
  int BlendShapeCount() const;
  float BlendShapeWeight(int shape) const;
  void SetBlendShapeWeight(int shape, float weight);

  Bounds WorldBounds() const override;
  void AppendTo(Mesh& target, float apparentSize) const override;

 private:
  void Submit(DrawList& list) const override;

  int JointCount() const;
  Mat4 JointMatrix(int joint) const;

  std::vector<float> weights;
};

}  // namespace pluvenna
