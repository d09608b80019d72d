// Merges many mesh renderers into one draw call for each of their materials. A combiner is itself the
// renderer of the result: its properties apply to all that it has taken over. Where its node stands does
// not matter.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh_renderer.h"

namespace pluvenna {

class MeshCombiner : public Renderer {
 public:
  // Takes the mesh renderers on these very nodes, not on their children, from the next Apply on.
  // One that it already has is not taken twice.
  void Add(std::span<Node* const> sources);

  // Switches the sources' own renderers off and rebuilds the result.
  void Apply();

 protected:
  // Those applied so far, in the order they were added. A destroyed one reads as null.
  std::span<const Handle<MeshRenderer>> Members() const { return members; }

 private:
  virtual void Rebuild() = 0;

  std::vector<Handle<MeshRenderer>> members;
  std::vector<Handle<MeshRenderer>> waiting;
};

// For things that never move: Apply bakes them where they stand. Sources out of sight are still left out.
class StaticCombiner : public MeshCombiner {
 private:
  // One source's triangles.
  struct Section {
    IndexRange range;
    Bounds bounds;
  };

  struct Batch {
    MaterialPtr material;
    std::shared_ptr<Mesh> mesh;
    std::vector<Section> sections;
  };

  void Rebuild() override;
  void Submit(DrawList& list) const override;
  void SubmitBatch(DrawList& list, const Batch& batch) const;

  std::vector<Batch> batches;
};

// For things that move, skinned or rigid: each picture takes the sources that are active and in sight, as
// they stand then.
class SkinnedCombiner : public MeshCombiner {
 public:
  struct ShapeLink {
    Handle<Node> source;
    int sourceIndex = 0;
    int combinedIndex = 0;
  };

  // Where the result as a whole is taken to be, for its turn among the draw calls. Culling goes by source.
  Bounds localBounds = Bounds::Around(Vec3(0), Vec3(1));

  // Every blend shape of every source. Applying again keeps the indices given out before.
  std::span<const ShapeLink> ShapeMap() const { return shapeMap; }

  // By combined index; one that the map does not have is ignored.
  float BlendShapeWeight(int shape) const;
  void SetBlendShapeWeight(int shape, float weight);

 private:
  void Rebuild() override;
  void Submit(DrawList& list) const override;

  std::vector<ShapeLink> shapeMap;
  std::size_t membersMapped = 0;
};

}  // namespace pluvenna
