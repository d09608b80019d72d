// One picture of the world as plain data: a view, its lighting and the draw calls that survived culling.
// Renderers fill it and the device draws it. It refers to its renderers' property blocks, so it is drawn
// before the scene moves on. Reusing one list from frame to frame spares its allocations.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/clearing.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/view.h"

namespace pluvenna {

struct IndexRange {
  std::size_t first = 0;
  std::size_t count = 0;

  std::size_t End() const { return first + count; }
};

struct DrawCall {
  MeshPtr mesh;
  MaterialPtr material;
  const PropertyBlock* properties = nullptr;  // Overrides the material's.
  Mat4 model{1};
  Color tint = kWhite;
  // The whole mesh when the count is zero.
  IndexRange range;
  // From the eye, for sorting.
  float distance = 0;
  // The mesh was built for this picture only, in world space.
  bool streamed = false;

  IndexRange Indices() const { return range.count ? range : IndexRange{0, mesh->indices.size()}; }
};

struct DrawStatistics {
  int drawCalls = 0;
  std::size_t triangles = 0;
};

class DrawList {
 public:
  // Empties the list for a new picture.
  void Begin(const View& newView, const Lighting& newLighting = {}, const Clearing& newClearing = {});

  const View& GetView() const { return view; }
  const Lighting& GetLighting() const { return lighting; }
  const Clearing& GetClearing() const { return clearing; }
  void SetClearing(const Clearing& newClearing) { clearing = newClearing; }

  bool Sees(const Bounds& bounds) const { return volume.Touches(bounds); }

  // The share of the picture's height that the longest side of `bounds` would fill.
  float ApparentSize(const Bounds& bounds) const;

  // `place` decides its turn among the other calls.
  void Add(DrawCall call, Vec3 place);

  // The mesh to append this picture's moving geometry to, in world space. All that is streamed with one
  // material and no properties of its own makes one draw call, which takes its turn by the first `place`.
  Mesh& Stream(const MaterialPtr& material, const PropertyBlock& properties, Vec3 place);

  // What shows on `root` and below it, whether or not `root` itself is active.
  void AddTree(const Node& root);

  // Once all is streamed, takes out the triangles that the device would only throw away: the far side of
  // every slime, and the expressions that it is not wearing. They are more than half.
  void TrimStreams();

  // In drawing order, without those that have nothing to draw.
  std::vector<const DrawCall*> SortedCalls() const;
  DrawStatistics Statistics() const;

  // Has the graphics device draw it. Only the background when there is none.
  Bitmap Render(glm::ivec2 size) const;

 private:
  struct StreamSlot {
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::size_t call = 0;
  };

  View view;
  Lighting lighting;
  Clearing clearing;
  ViewVolume volume{view};
  std::vector<DrawCall> calls;
  std::vector<StreamSlot> streams;
  std::size_t streamsInUse = 0;
};

}  // namespace pluvenna
