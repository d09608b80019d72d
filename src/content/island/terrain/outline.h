// A closed line on the ground: a coast, the foot of a hill, the bank of a pond. Points on the ground are
// Vec2s of world x and z throughout the island's content.
#pragma once

#include <vector>

#include "base/math.h"

namespace pluvenna {

inline Vec3 Lifted(Vec2 ground, float height) { return {ground.x, height, ground.y}; }
inline Vec2 GroundOf(Vec3 position) { return {position.x, position.z}; }

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);

struct Outline {
  // A smooth line through `knots`, made a little irregular, with bays and capes up to `bays` deep.
  // The knots may run either way round.
  static Outline Natural(const std::vector<Vec2>& knots, float bays = 0);
  static Outline Circle(Vec2 centre, float radius, int corners);

  // The direction that leads out at corner `index`, judged over `reach` corners to either side.
  Vec2 Outward(size_t index, size_t reach = 1) const;
  Outline Grown(float distance) const;
  // The same line with its inside and outside exchanged.
  Outline Reversed() const;

  // How far `point` lies inside; negative outside.
  float Depth(Vec2 point) const;
  Rect Extent() const;

  // Anticlockwise as seen from above.
  std::vector<Vec2> corners;
};

}  // namespace pluvenna
