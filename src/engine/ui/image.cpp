/*
 * Turns a sprite, a fill amount and the painter's area into quads. Paint chooses nine slices for a
 * sprite with a left or right border and a single picture otherwise, which may become a centred
 * crop or, for a radial fill, a fan of triangles. Each route asks the painter for a patch at the
 * size it will be shown, then paints parts of it.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace pluvenna {
namespace {

// Where a ray from the centre of the unit square, `turn` of the way round from the top, leaves it.
Vec2 SquareRim(float turn) {
  const Vec2 direction{std::sin(turn * kTau), std::cos(turn * kTau)};
  // Dividing by the larger component stretches the direction until it meets an edge: a turn of
  // 0.125 points to (0.71, 0.71) and so lands on the corner (1, 1).
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// The square's corners lie at odd eighths of a turn, so each eighth is one triangle.
void PaintSector(Painter& painter, const Rect& area, const Patch& patch, Color color, float amount) {
  constexpr float kEighth = 1.0f / 8;
  for (float turn = 0; turn < amount; turn += kEighth) {
    // The last triangle stops at `amount`: 0.3 gives triangles that end at 0.125, 0.25 and 0.3.
    // `end` is passed twice below because PaintPart takes four corners.
    const Vec2 end = SquareRim(std::min(turn + kEighth, amount));
    painter.PaintPart(area, patch, color, {Vec2(0.5f), SquareRim(turn), end, end});
  }
}

Rect Fitted(const Rect& area, Vec2 shape) {
  // A shape of 100 by 50 in an area of 200 by 200 has room for 2 and 4 times its size; the smaller
  // wins, giving 200 by 100.
  const Vec2 room = area.Size() / shape;
  const Vec2 half = shape * std::min(room.x, room.y) / 2.0f;
  return {area.Center() - half, area.Center() + half};
}

}  // namespace

void Image::Paint(Painter& painter) {
  // A missing sprite passes, as the painter gives it plain white; one that is set but not ready
  // paints nothing.
  if (fillAmount <= 0 || painter.Area().Empty() || (sprite && !sprite.Ready())) return;
  const Sprite::Border border = sprite.Slices();
  if (border.left + border.right > 0) {
    PaintSliced(painter);
  } else {
    PaintWhole(painter);
  }
}

void Image::PaintCovering(Painter& painter) const {
  const Rect shown = painter.Area();
  const Vec2 scales = shown.Size() / sprite.Size();
  const Vec2 size = sprite.Size() * std::max(scales.x, scales.y);
  // Half of the overhang is cut from each side. A square sprite of 100 in an area of 200 by 100 is
  // scaled to 200 by 200, so `low` is (0, 0.25) and `high` is (1, 0.75).
  const Vec2 low = (1.0f - shown.Size() / size) / 2.0f;
  const Vec2 high = 1.0f - low;
  painter.PaintPart({shown.Center() - size / 2.0f, shown.Center() + size / 2.0f},
                    painter.PatchOf(sprite, size), color, {low, {low.x, high.y}, high, {high.x, low.y}});
}

void Image::PaintWhole(Painter& painter) const {
  if (cover && sprite) return PaintCovering(painter);
  const Rect area = preserveAspect && sprite ? Fitted(painter.Area(), sprite.Size()) : painter.Area();
  const Patch patch = painter.PatchOf(sprite, area.Size());
  if (fill == Fill::Radial && fillAmount < 1) return PaintSector(painter, area, patch, color, fillAmount);
  const Vec2 end = fill == Fill::Vertical ? Vec2(1, fillAmount) : Vec2(fillAmount, 1);
  painter.PaintPart(area, patch, color, {Vec2(0), {0, end.y}, end, {end.x, 0}});
}

void Image::PaintSliced(Painter& painter) const {
  const Sprite::Border border = sprite.Slices();
  const Vec2 low{border.left, border.bottom};
  const Vec2 high{border.right, border.top};
  Rect area = painter.Area();
  const Vec2 room = area.Size() / (low + high);
  // An area too small for both borders shrinks them: borders of 40 together in a width of 20 allow
  // a scale of 0.5 at most.
  const float scale = std::min({sliceScale, room.x, room.y});
  const int axis = fill == Fill::Vertical;
  // The length runs from the two borders alone up to the full area, so the ends are not squashed.
  // With scaled borders of 20 together in a length of 100, half a fill gives 60.
  area.max[axis] = Lerp(area.min[axis] + (low + high)[axis] * scale, area.max[axis], fillAmount);

  const Patch patch = painter.PatchOf(sprite, sprite.Size() * scale);
  const Vec2 edges[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  const Vec2 cuts[] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      const auto cell = [&](const Vec2* grid) {
        return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
      };
      painter.Paint(cell(edges), patch.Part(cell(cuts)), color);
    }
  }
}

}  // namespace pluvenna
