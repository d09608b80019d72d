/*
 * Makes the basic shapes that models are put together from, in a fine or a coarse version
 * depending on `near`. Round shapes take their number of sides from Sides, and the tapering ones
 * are profiles spun by Pot or Lathe. Marks such as Hoop, Oval and Stroke are flat in x and y and
 * cut into short stretches so that they can be bent round a body. Gloss and glow are stored in the
 * texture coordinates of the vertices.
 */
#include "content/slimes/clay.h"

#include <algorithm>
#include <cmath>

namespace pluvenna {
namespace {

// The longest straight stretch of a mark that still stays clear of the body it is wrapped round.
constexpr float kNearMarkSpan = 0.062f;
constexpr float kFarMarkSpan = 0.12f;

}  // namespace

// A radius of 0.25 gets 38 * 0.5 = 19 sides near and 10 far. The minimum keeps tiny parts from
// collapsing to a line or a triangle.
int Clay::Sides(float radius) const {
  // The gap between a circle and its polygon stays the same when the sides go with the root of the radius.
  constexpr float kNearDensity = 38, kFarDensity = 19;
  const int sides = static_cast<int>(std::lround((near ? kNearDensity : kFarDensity) * std::sqrt(radius)));
  return std::max(sides, near ? 6 : 4);
}

Shape Clay::Ball(Vec3 radii) const {
  // The smaller level radius counts too, so a flat ball still gets enough rings to look round from
  // above: radii of 0.11, 0.05 and 0.14 go by 0.11 and get 6.
  const int rings = std::max(Sides(std::max(radii.y, std::min(radii.x, radii.z))) / 2, near ? 5 : 3);
  return Sphere(1, Sides(std::max(radii.x, radii.z)), rings).Scaled(radii);
}

Shape Clay::Ring(float radius, float thickness) const {
  return Torus(radius, thickness, Sides(radius + thickness), near ? Sides(thickness) : 3);
}

Shape Clay::Block(Vec3 size, float rounding) const {
  return near ? RoundedBox(size, rounding, 2) : Box(size);
}

Shape Clay::Cushion(const std::vector<Vec2>& knots, float depth) const {
  // From afar the cushion is a flat sheet seen from both sides, and `depth` is ignored.
  return near ? Extrusion(Loop(knots, Steps()), depth, depth * 0.4f) : Polygon(knots).TwoSided();
}

Shape Clay::Star(float radius, int tips) const {
  const std::vector<Vec2> outline = StarOutline(radius, radius * (tips == 4 ? 0.34f : 0.52f), tips);
  Shape front;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec3 a(outline[i], 0), b(outline[(i + 1) % outline.size()], 0), peak(0, 0, -radius * 0.32f);
    // The outline may turn either way at a corner, so the order of the two points is chosen for
    // each triangle to make them all face the peak's side.
    const bool clockwise = glm::cross(a, b).z < 0;
    front.AddTriangle(peak, clockwise ? a : b, clockwise ? b : a);
  }
  return front + front.Scaled(1, 1, -1);
}

Shape Clay::Heart(float width) const {
  return Extrusion(HeartOutline(width, near ? 20 : 8), width * 0.3f, near ? width * 0.1f : 0);
}

Shape Clay::Blossom(float radius, Color petals, Color heart) const {
  const Shape petal =
      Petal(radius * 0.78f, radius, radius * 0.3f).Gradient(Lerp(petals, kWhite, 0.6f), petals);
  return (near ? petal.TurnedX(78).Around(5) : Ball({radius, radius * 0.2f, radius}).Painted(petals)) +
         Ball({radius * 0.3f, radius * 0.24f, radius * 0.3f}).Painted(heart).At(0, radius * 0.16f, 0);
}

Shape Clay::Pot(const std::vector<Vec2>& profileKnots) const {
  std::vector<Vec2> profile = Spline2D(profileKnots, near ? 2 : 1);
  float widest = 0;
  for (Vec2& point : profile) {
    // The spline can swing past the axis near a tip, which would turn the surface inside out. The
    // widest point is also taken from the curve, as it may bulge beyond the knots.
    point.x = std::max(point.x, 0.0f);
    widest = std::max(widest, point.x);
  }
  return Lathe(profile, Sides(widest));
}

Shape Clay::Drum(float radius, float height) const { return Cylinder(radius, height, Sides(radius)); }

Shape Clay::Horn(float radius, float length) const {
  // Far away three points and straight sides do, without a spline.
  if (!near) return Lathe({{radius, 0}, {radius * 0.7f, length * 0.5f}, {0, length}}, Sides(radius));
  return Pot({{radius, 0}, {radius * 0.8f, length * 0.4f}, {radius * 0.3f, length * 0.88f}, {0, length}});
}

Shape Clay::Drop(float radius) const {
  return Pot({{0, 0},
              {radius * 0.75f, radius * 0.3f},
              {radius, radius},
              {radius * 0.55f, radius * 1.95f},
              {0, radius * 2.8f}});
}

Shape Clay::Petal(float width, float length, float depth) const {
  return Ball(Vec3(width, length, depth) / 2.0f).At(0, length / 2, 0);
}

Shape Clay::Leaf(float width, float length, float depth) const {
  const float half = width / 2;
  return Pot({{0, 0}, {half * 0.85f, length * 0.22f}, {half * 0.92f, length * 0.55f}, {0, length}})
      .Scaled(1, 1, depth / width);
}

Shape Clay::Crystal(float radius, float length) const {
  // The shoulder lies 1.3 radii below the tip, so `length` must be greater than that. A radius of
  // 0.1 and a length of 0.4 put it at 0.27.
  return Lathe({{radius * 0.7f, 0}, {radius, length - radius * 1.3f}, {0, length}}, near ? 6 : 4).Flat();
}

// Two knots make a straight tube and skip the spline. The rounded ends are added only near; from
// afar the tube has none. At least two knots are needed to give it a direction.
Shape Clay::Limb(const std::vector<Vec3>& knots, float startRadius, float endRadius) const {
  const int sides = Sides(std::max(startRadius, endRadius));
  Shape limb = TaperedTube(knots.size() > 2 ? Spline(knots, Steps()) : knots, startRadius, endRadius, sides);
  if (near) {
    limb += Sphere(startRadius, sides, 4).At(knots.front()) + Sphere(endRadius, sides, 4).At(knots.back());
  }
  return limb;
}

// Made as a circle of the longer side and then only shrunk, so its stretches stay within the limit
// that Hoop keeps.
Shape Clay::Oval(float width, float height) const {
  const float longest = std::max(width, height);
  return Hoop(0, longest / 2).Scaled(width / longest, height / longest, 1);
}

Shape Clay::Hoop(float innerRadius, float outerRadius) const {
  // One more than the whole number that fits, so a stretch does not exceed the limit and there is
  // at least one ring. A disc of radius 0.26 gets 5 rings of 0.052 near and 3 of 0.087 far.
  const int rings = 1 + static_cast<int>((outerRadius - innerRadius) / (near ? kNearMarkSpan : kFarMarkSpan));
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= rings; ++ring) {
    profile.emplace_back(Lerp(outerRadius, innerRadius, static_cast<float>(ring) / rings), 0);
  }
  // A flat edge has no shading to hide its corners, so it needs more of them than a ball does.
  return Lathe(profile, Sides(outerRadius * 2.5f)).TurnedX(-90);
}

Shape Clay::Stroke(const std::vector<Vec2>& knots, float width) const {
  const std::vector<Vec2> path = Spline2D(knots, Steps());
  const size_t last = path.size() - 1;
  std::vector<Vec3> across;
  for (size_t i = 0; i <= last; ++i) {
    // The direction at a point is taken from its two neighbours, and at an end from the one there
    // is. Neighbours that coincide would leave no direction to normalize.
    const Vec2 heading = glm::normalize(path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1]);
    across.emplace_back(-heading.y * width / 2, heading.x * width / 2, 0);
  }
  const Shape stroke = Sheet(static_cast<int>(last), 1, [&](float along, float side) {
    // `along` runs from 0 to 1 in `last` steps, so the product is a whole number but for rounding,
    // which lround removes.
    const size_t i = std::lround(along * last);
    return Vec3(path[i], 0) + across[i] * (2 * side - 1);
  });
  const Shape tip = Fine(Oval(width, width));
  return stroke + tip.At(Vec3(path.front(), 0)) + tip.At(Vec3(path.back(), 0));
}

// Gloss is kept in uv.x and glow in uv.y, so Glossy and Glowing can be nested in either order.
// Both change a copy and leave the caller's shape as it was.
Shape Glossy(Shape shape) {
  for (Vertex& vertex : shape.vertices) vertex.uv.x = 1;
  return shape;
}

Shape Glowing(Shape shape, float amount) {
  for (Vertex& vertex : shape.vertices) vertex.uv.y = amount;
  return shape;
}

}  // namespace pluvenna
