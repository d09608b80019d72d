/*
 * Makes closed lines on the ground and answers questions about them. Natural smooths the knots,
 * spaces the corners, settles the direction and then pushes the corners in and out with noise.
 * Outward, and Grown through it, rely on that direction, so a reversed line grows inwards. Depth
 * and Extent work either way round.
 */
#include "content/island/terrain/outline.h"

#include <algorithm>
#include <cmath>

#include "content/kit/curves.h"
#include "content/kit/noise.h"

namespace pluvenna {
namespace {

// The least distance between neighbouring corners before the noise moves them.
constexpr float kCornerSpacing = 0.62f;
constexpr float kWobble = 0.2f;
constexpr float kWobbleLength = 1.1f;
constexpr float kBayLength = 1.45f;

// Sums twice the signed area; only its sign matters. The corners (0,0), (1,0), (1,1) give +1, so
// they do not run clockwise.
bool RunsClockwise(const std::vector<Vec2>& corners) {
  float area = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    area += a.x * b.y - a.y * b.x;
  }
  return area < 0;
}

}  // namespace

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // Discs are stored as strokes with equal ends. This spares them a division of zero by zero.
  if (along == Vec2(0)) return glm::distance(point, from);
  return glm::distance(point, Lerp(from, to, glm::dot(point - from, along) / glm::dot(along, along)));
}

Outline Outline::Natural(const std::vector<Vec2>& knots, float bays) {
  constexpr int kFineSteps = 24;
  Outline smooth{{knots.front()}};
  for (Vec2 point : Loop(knots, kFineSteps)) {
    // The second test keeps the last corner off the first one, so the closing side is not a tiny
    // one.
    const bool spaced = glm::distance(point, smooth.corners.back()) >= kCornerSpacing &&
                        glm::distance(point, knots.front()) >= kCornerSpacing / 2;
    if (spaced) smooth.corners.push_back(point);
  }
  // Has to come before the noise, which moves corners along Outward.
  if (RunsClockwise(smooth.corners)) smooth = smooth.Reversed();

  // Directions are read from the untouched copy, so moving one corner does not skew its
  // neighbours.
  Outline natural = smooth;
  for (size_t i = 0; i < smooth.corners.size(); ++i) {
    const Vec3 at = Lifted(smooth.corners[i], 0);
    natural.corners[i] +=
        smooth.Outward(i) * (kWobble * Noise(at / kWobbleLength) + bays * Noise(at / kBayLength, 4));
  }
  return natural;
}

Outline Outline::Circle(Vec2 centre, float radius, int corners) {
  Outline circle{EllipseOutline(2 * radius, 2 * radius, corners)};
  for (Vec2& corner : circle.corners) corner += centre;
  return circle.Reversed();
}

Vec2 Outline::Outward(size_t index, size_t reach) const {
  const size_t count = corners.size();
  // Adding `count` first keeps the unsigned index from going below zero: corner 0 of 20 looks at
  // corners 1 and 19.
  const Vec2 along = corners[(index + reach) % count] - corners[(index + count - reach) % count];
  return glm::normalize(Vec2(along.y, -along.x));
}

Outline Outline::Grown(float distance) const {
  // Far offsets follow the broad course of the line, or its small bends would cross.
  const size_t reach = std::min(1 + static_cast<size_t>(std::abs(distance) * 2), corners.size() / 4);
  Outline grown = *this;
  for (size_t i = 0; i < corners.size(); ++i) grown.corners[i] += Outward(i, reach) * distance;
  return grown;
}

Outline Outline::Reversed() const { return {{corners.rbegin(), corners.rend()}}; }

float Outline::Depth(Vec2 point) const {
  float nearest = kInfinity;
  bool inside = false;
  Vec2 a = corners.back();
  for (Vec2 b : corners) {
    nearest = std::min(nearest, DistanceToSegment(point, a, b));
    // A level side never straddles, so the division below cannot be by zero, and a corner shared
    // by two sides is not counted twice.
    const bool straddles = (a.y > point.y) != (b.y > point.y);
    if (straddles && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    a = b;
  }
  return inside ? nearest : -nearest;
}

Rect Outline::Extent() const {
  Rect extent{corners.front(), corners.front()};
  for (Vec2 corner : corners) extent = {glm::min(extent.min, corner), glm::max(extent.max, corner)};
  return extent;
}

}  // namespace pluvenna
