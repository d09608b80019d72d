#include "engine/ui/draw.h"

#include "engine/ui/painter.h"

namespace pluvenna {

void DrawInterface(QuadBatch& batch, Atlas& atlas, float pixelsPerUnit, GraphicsDevice& device) {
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
