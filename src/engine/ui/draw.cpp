#include "engine/ui/draw.h"

#include "engine/ui/painter.h"

namespace pluvenna {
namespace {

constexpr int kLargestAtlasSide = 4096;

}  // namespace

void DrawInterface(QuadBatch& batch, Atlas& atlas, float pixelsPerUnit, GraphicsDevice& device) {
  Painter painter(batch, atlas, device, pixelsPerUnit);
  const auto draw = [&](Graphic& graphic, const Placement& place) { painter.Draw(graphic, place); };
  ForEachGraphic(draw);
  if (!atlas.Overflowed()) return;
  // The atlas is full of what earlier frames showed. Start it afresh with this frame's pictures alone.
  atlas.Clear();
  batch.Clear();
  ForEachGraphic(draw);

  // In a large window one frame can be too much for it.
  const int side = atlas.GetTexture()->Size().x;
  if (!atlas.Overflowed() || side >= kLargestAtlasSide) return;
  atlas = Atlas(2 * side);
  batch.Clear();
  DrawInterface(batch, atlas, pixelsPerUnit, device);
}

}  // namespace pluvenna
