/*
 * Computes the ground picture on the processor, in grids of one number per texel. PaintGround
 * first draws the ground's heights into a Field, then asks Covered twice what stands between each
 * texel and a light, once for the sun and once for the sky straight above. Those answers are
 * blurred into soft shadows and mixed with the trails, daisies and noise. The heights must come
 * first, since both shadow passes start from them.
 */
#include "content/island/terrain/ground_paint.h"

#include <algorithm>
#include <cmath>

#include "content/island/map.h"
#include "content/island/terrain/outline.h"
#include "content/kit/noise.h"

namespace pluvenna {
namespace {

constexpr int kSize = kGroundPaintSize;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// One number for each texel of the painted area.
class Field {
 public:
  Field(Rect area, float fill)
      : origin(area.min), texel(area.Size() / float{kSize}), values(kSize * kSize, fill) {}

  float& At(int x, int y) { return values[y * kSize + x]; }
  float At(int x, int y) const { return values[y * kSize + x]; }
  float Near(Vec2 ground) const {
    const glm::ivec2 cell = CellOf(ground);
    return At(cell.x, cell.y);
  }

  // Calls `visit(value, ground)` for the texels between two corners.
  template <class Visit>
  void Each(Vec2 low, Vec2 high, Visit visit) {
    // Both corners are included and clamped to the grid, so a box outside the area still visits
    // texels on the border. Visitors therefore have to test the position themselves.
    const glm::ivec2 first = CellOf(low), last = CellOf(high);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) visit(At(x, y), origin + (Vec2(x, y) + 0.5f) * texel);
    }
  }

  // Keeps the greatest height of `shape` that is met going from each texel, at height 0, along `direction`.
  void Raise(const Shape& shape, Vec3 direction) {
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
      Vec2 flat[3];
      Vec3 heights{};
      for (int corner = 0; corner < 3; ++corner) {
        const Vec3 position = shape.vertices[shape.indices[i + corner]].position;
        // Slides the corner along the light down to height 0. With direction (1, 1, 0) a corner at
        // height 2 moves by -2 in x, so one texel stands for one whole ray. The direction must not
        // be level, or this divides by zero.
        flat[corner] = GroundOf(position - direction * (position.y / direction.y));
        heights[corner] = position.y;
      }
      RaiseTriangle(flat[0], flat[1], flat[2], heights);
    }
  }

  void Blur(float distance) {
    // The reach is at least one texel, so even a tiny distance blurs a little. With texels of
    // 0.125, a distance of 0.28 gives 2 texels to each side.
    const glm::ivec2 reach = glm::max(glm::ivec2(glm::round(distance / texel)), 1);
    for (int line = 0; line < kSize; ++line) BlurLine(&At(0, line), 1, reach.x);
    for (int line = 0; line < kSize; ++line) BlurLine(&At(line, 0), kSize, reach.y);
  }

 private:
  glm::ivec2 CellOf(Vec2 ground) const {
    return glm::clamp(glm::ivec2((ground - origin) / texel), 0, kSize - 1);
  }

  void RaiseTriangle(Vec2 a, Vec2 b, Vec2 c, Vec3 heights) {
    // Faces that look away are always under ones that do not.
    const float area = Cross(b - a, c - a);
    // This also drops triangles without area, which the weights below would divide by.
    if (area >= 0) return;
    Each(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), [&](float& value, Vec2 at) {
      const Vec3 weights = Vec3(Cross(b - at, c - at), Cross(c - at, a - at), Cross(a - at, b - at)) / area;
      // Points on an edge count as inside, so no texel is lost between two neighbouring triangles.
      if (std::min({weights.x, weights.y, weights.z}) >= 0) {
        value = std::max(value, glm::dot(weights, heights));
      }
    });
  }

  static void BlurLine(float* first, int stride, int reach) {
    // Running sums make the cost independent of the reach, and let the line be overwritten while
    // it is read. At the ends the window shrinks and is divided by its true size, so the borders
    // do not fade.
    float sums[kSize + 1] = {};
    for (int i = 0; i < kSize; ++i) sums[i + 1] = sums[i] + first[i * stride];
    for (int i = 0; i < kSize; ++i) {
      const int from = std::max(i - reach, 0), to = std::min(i + reach + 1, kSize);
      first[i * stride] = (sums[to] - sums[from]) / static_cast<float>(to - from);
    }
  }

  Vec2 origin, texel;
  std::vector<float> values;
};

// 1 where something stands between the ground and a light in `direction`.
Field Covered(Rect area, const Field& heights, const Shape& blockers, Vec3 direction) {
  // Without this margin the rounding to whole texels would let ground shade itself, as it is among
  // the blockers for the sun.
  constexpr float kClearance = 0.12f;
  Field tops(area, -kInfinity);
  tops.Raise(blockers, direction);
  Field covered = heights;
  covered.Each(area.min, area.max, [&](float& value, Vec2 at) {
    const float height = value;
    const bool isLand = height > map::kSeaLevel;
    // Follows the ray from the texel's real height down to height 0, just as Raise does, to find
    // the texel that holds its highest blocker. Where nothing was met, -kInfinity keeps the answer
    // at 0.
    value = isLand && tops.Near(at - GroundOf(direction) * (height / direction.y)) > height + kClearance;
  });
  return covered;
}

// One half on the edge of the strokes, and more inside them.
Field Stroked(Rect area, const std::vector<Stroke>& strokes) {
  constexpr float kFalloff = 0.5f;
  Field field(area, 0);
  for (const Stroke& stroke : strokes) {
    const float reach = stroke.radius + kFalloff;
    field.Each(glm::min(stroke.from, stroke.to) - reach, glm::max(stroke.from, stroke.to) + reach,
               [&](float& value, Vec2 at) {
                 const float inside = stroke.radius - DistanceToSegment(at, stroke.from, stroke.to);
                 // With this falloff the value is 0.5 plus the depth inside: 0 at half a unit
                 // outside, 1.5 in the middle of a stroke of radius 1. Taking the greater value
                 // merges strokes that overlap.
                 value = std::max(value, 0.5f + 0.5f * inside / kFalloff);
               });
  }
  return field;
}

// Noise is dear, so it is taken once for each block of texels and smoothed over.
Field Patches(Rect area) {
  // Must divide kSize, or the fill below would run past the end of a row. Blocks of 4 need 64 * 64
  // samples instead of 256 * 256.
  constexpr int kBlock = 4;
  const Vec2 texel = area.Size() / float{kSize};
  Field field(area, 0);
  for (int y = 0; y < kSize; y += kBlock) {
    for (int x = 0; x < kSize; x += kBlock) {
      const Vec3 at = Lifted(area.min + Vec2(x, y) * texel, 0);
      const float value = 0.5f + 0.36f * Noise(at * 0.42f) + 0.14f * Noise(at * 1.3f, 1);
      for (int row = y; row < y + kBlock; ++row) std::fill_n(&field.At(x, row), kBlock, value);
    }
  }
  field.Blur(texel.x * kBlock / 2);
  return field;
}

}  // namespace

Bitmap PaintGround(const GroundPlan& plan, const Shape& ground, const Shape& scenery, Vec3 towardsSun) {
  constexpr float kSunShare = 0.72f, kSkyShare = 0.45f, kDaisyBoost = 0.45f;
  Field heights(plan.area, map::kSeaLevel);
  heights.Raise(ground, kUp);

  Field sunless = Covered(plan.area, heights, ground + scenery, towardsSun);
  sunless.Blur(0.07f);
  sunless.Blur(0.07f);
  // The ground is left out here, as its own highest point cannot have ground above it.
  Field skyless = Covered(plan.area, heights, scenery, kUp);
  skyless.Blur(0.28f);

  const Field trails = Stroked(plan.area, plan.trails), daisies = Stroked(plan.area, plan.daisies);
  const Field patches = Patches(plan.area);
  Bitmap paint({kSize, kSize});
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Where both shadows are full this is 1 - 0.72 - 0.45 = -0.17, which the clamp below brings
      // to 0.
      const float light = 1 - kSunShare * sunless.At(x, y) - kSkyShare * skyless.At(x, y);
      const float lushness = patches.At(x, y) + kDaisyBoost * daisies.At(x, y);
      const Vec4 channels(light, trails.At(x, y), lushness, 1);
      paint.At(x, y) = Pixel(glm::clamp(channels, 0.0f, 1.0f) * 255.0f);
    }
  }
  return paint;
}

}  // namespace pluvenna
