#include "engine/ui/draw.h"

#include "engine/ui/painter.h"

namespace pluvenna {
namespace {

constexpr int kAtlasSide = 2048;

}  // namespace

void DrawInterface(QuadBatch& batch, float pixelsPerUnit, GraphicsDevice& device) {
  static Atlas atlas(kAtlasSide);
  Painter painter(batch, atlas, device, pixelsPerUnit);
  const auto draw = [&](Graphic& graphic, const Placement& place) { painter.Draw(graphic, place); };
  ForEachGraphic(draw);
  if (!atlas.Overflowed()) return;
  // The atlas is full of what earlier frames showed. Start it afresh with this frame's pictures alone.
  atlas.Clear();
  batch.Clear();
  ForEachGraphic(draw);
}

}  // namespace pluvenna
