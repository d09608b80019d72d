// What a Graphic paints with: turns shapes in a node's own space into clipped, faded quads on the canvas.
// Lives for one drawing of the interface.
#pragma once

#include <array>

#include "base/color.h"
#include "engine/graphics/quad_batch.h"
#include "engine/ui/atlas.h"
#include "engine/ui/placement.h"

namespace pluvenna {

struct SetLetter;

// A picture within a texture.
struct Patch {
  // Fractions of the picture, from its lower left.
  Vec2 UvAt(Vec2 fraction) const { return glm::mix(lowerLeft, upperRight, fraction); }
  Patch Part(const Rect& fractions) const { return {texture, UvAt(fractions.min), UvAt(fractions.max)}; }

  TexturePtr texture;  // Null paints nothing.
  Vec2 lowerLeft{0, 1};
  Vec2 upperRight{1, 0};
};

class Painter {
 public:
  Painter(QuadBatch& batch, Atlas& atlas, GraphicsDevice& device, float pixelsPerUnit)
      : batch(batch), atlas(atlas), device(device), pixelsPerUnit(pixelsPerUnit) {}

  void Draw(Graphic& graphic, const Placement& placement);

  // The rectangle of the graphic being drawn.
  const Rect& Area() const { return place.rect; }

  // The sprite, sharp when it is shown at `size`. No sprite is plain white.
  Patch PatchOf(const Sprite& sprite, Vec2 size);

  void Paint(const Rect& area, const Patch& patch, Color color);

  // Paints only the convex part of `area` whose corners are these fractions of it.
  void PaintPart(const Rect& area, const Patch& patch, Color color, const std::array<Vec2, 4>& corners);

  // One letter of the block whose upper left is `corner`, thickened by `growth` and lowered by `drop`.
  void PaintLetter(const SetLetter& letter, Vec2 corner, Color color, float growth, float drop = 0);

 private:
  Patch PatchOf(const Atlas::Slot& slot) const;
  Vec2 OnCanvas(Vec2 local) const;
  void Emit(const TexturePtr& texture, const Quad& quad);

  QuadBatch& batch;
  Atlas& atlas;
  GraphicsDevice& device;
  float pixelsPerUnit;

  Placement place;
  float density = 1;     // Atlas pixels to a unit of the graphic being drawn.
  bool aligned = false;  // It is neither turned nor scaled, so its edges can lie on whole pixels.
};

}  // namespace pluvenna
