#include "engine/ui/painter.h"

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_layout.h"

namespace pluvenna {
namespace {

constexpr float kLargestPicture = 640;

// A node that grows or shrinks would fill the atlas with every size it passes through. It is rasterised at
// steps of half an octave instead, and stretched by at most this much in between.
constexpr float kMostStretch = 1.15f;

float RasterScale(float scale) { return std::exp2(std::ceil(2 * std::log2(scale / kMostStretch)) / 2); }

// A quad that has lost up to four corners.
struct Polygon {
  // Keeps what lies on the inner side of a line across `axis`; `inward` is +1 or -1.
  Polygon Cut(int axis, float at, float inward) const {
    Polygon kept;
    for (size_t i = 0; i < count; ++i) {
      const QuadVertex& from = corners[i];
      const QuadVertex& to = corners[(i + 1) % count];
      const float fromDepth = (from.position[axis] - at) * inward;
      const float toDepth = (to.position[axis] - at) * inward;
      if (fromDepth >= 0) kept.Add(from);
      if (fromDepth * toDepth >= 0) continue;
      const float t = fromDepth / (fromDepth - toDepth);
      kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
    }
    return kept;
  }

  void Add(const QuadVertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  std::array<QuadVertex, 8> corners;
  size_t count = 0;
};

}  // namespace

void Painter::Draw(Graphic& graphic, const Placement& placement) {
  place = placement;
  place.alpha *= graphic.FadeAlpha();
  if (place.alpha * graphic.color.a <= 0) return;
  aligned = place.axes == glm::mat2(1);
  density = pixelsPerUnit * RasterScale(std::max(glm::length(place.axes[0]), glm::length(place.axes[1])));
  // With the origin on a pixel, a moving node's parts keep their distances instead of shimmering.
  if (aligned) place.origin = glm::round(place.origin * pixelsPerUnit) / pixelsPerUnit;
  graphic.Paint(*this);
}

Patch Painter::PatchOf(const Sprite& sprite, Vec2 size) {
  if (!sprite) return PatchOf(atlas.Blank());
  // A sprite without a name is a photograph: large, and shown once.
  if (sprite.Name().empty()) return {sprite.Pixels()};
  return PatchOf(
      atlas.Picture(sprite, glm::clamp(glm::round(size * density), 1.0f, kLargestPicture), device));
}

Patch Painter::PatchOf(const Atlas::Slot& slot) const {
  if (slot.size.x == 0) return {};
  const Vec2 size = atlas.GetTexture()->Size();
  return {atlas.GetTexture(), Vec2(slot.corner.x, slot.corner.y + slot.size.y) / size,
          Vec2(slot.corner.x + slot.size.x, slot.corner.y) / size};
}

void Painter::Paint(const Rect& area, const Patch& patch, Color color) {
  PaintPart(area, patch, color, {Vec2(0, 0), {0, 1}, {1, 1}, {1, 0}});
}

void Painter::PaintPart(const Rect& area, const Patch& patch, Color color,
                        const std::array<Vec2, 4>& corners) {
  if (!patch.texture || area.Empty()) return;
  const Vec4 tint{color.r, color.g, color.b, color.a * place.alpha};
  const Pixel bytes = glm::round(glm::clamp(tint, 0.0f, 1.0f) * 255.0f);
  Quad quad;
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i] = {OnCanvas(glm::mix(area.min, area.max, corners[i])), patch.UvAt(corners[i]), bytes};
  }
  Emit(patch.texture, quad);
}

void Painter::PaintLetter(const SetLetter& letter, Vec2 corner, Color color, float growth, float drop) {
  const Atlas::Slot slot =
      atlas.Letter(letter.font, letter.character, letter.size * density, growth * density);
  const Vec2 pen = glm::round((corner + letter.pen) * density) - Vec2(0, std::round(drop * density));
  const Vec2 stretch{letter.squeeze, 1};
  const Vec2 lowerLeft = pen + Vec2(slot.bearing.x, slot.bearing.y - slot.size.y) * stretch;
  Paint({lowerLeft / density, (lowerLeft + Vec2(slot.size) * stretch) / density}, PatchOf(slot), color);
}

Vec2 Painter::OnCanvas(Vec2 local) const {
  // Halves round the same way on both sides of the origin, so a picture keeps its size in pixels.
  return place.ToCanvas(aligned ? glm::floor(local * pixelsPerUnit + 0.5f) / pixelsPerUnit : local);
}

void Painter::Emit(const TexturePtr& texture, const Quad& quad) {
  const Rect& clip = place.clip;
  if (std::all_of(quad.begin(), quad.end(), [&](const QuadVertex& v) { return clip.Contains(v.position); })) {
    return batch.Add(texture, quad);
  }
  Polygon shape{{quad[0], quad[1], quad[2], quad[3]}, quad.size()};
  for (const int axis : {0, 1}) shape = shape.Cut(axis, clip.min[axis], 1).Cut(axis, clip.max[axis], -1);
  const auto& corners = shape.corners;
  for (size_t i = 1; i + 1 < shape.count; i += 2) {
    batch.Add(texture, {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, shape.count - 1)]});
  }
}

}  // namespace pluvenna
