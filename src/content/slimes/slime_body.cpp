/*
 * Works out where the skin lies in a given direction from the body's centre, and bends or stands
 * other shapes to fit it. Point holds the whole form, Normal finds the slope by sampling Point,
 * and Skin, Wrap and Plant place their vertices through both. A change to Point therefore carries
 * over to coats, marks and features alike.
 */
#include "content/slimes/slime_body.h"

#include <cmath>

#include "content/kit/primitives.h"

namespace pluvenna {
namespace {

// The underside is squarer than the top, as if it had settled under its own weight.
constexpr float kUnderside = 2.7f;
constexpr float kTipWidth = 0.115f;
constexpr float kLobeDepth = 0.075f;

float Norm(float a, float b, float power) {
  if (power == 2) return std::sqrt(a * a + b * b);
  return std::pow(std::pow(std::abs(a), power) + std::pow(std::abs(b), power), 1 / power);
}

// The directions that an onlooker facing `direction` head-on would call right and up.
struct Tangents {
  explicit Tangents(Vec3 direction)
      : right(glm::normalize(glm::cross(direction, std::abs(direction.y) > 0.9999f ? -kForward : kUp))),
        up(glm::cross(right, direction)) {}

  Vec3 right;
  Vec3 up;
};

}  // namespace

Vec3 Bearing::Direction() const { return Euler(-pitch, yaw, 0) * kForward; }

// Only the direction counts, not its length, because the division scales it onto the surface; it
// must not be zero. Straight down the norm is 1 / 0.25 = 4, which puts the point 0.25 below the
// centre, at height 0.
Vec3 SlimeBody::Point(Vec3 direction) const {
  const bool upper = direction.y > 0;
  const float level = Norm(direction.x, direction.z, corners) / radius;
  Vec3 point = direction / (upper ? Norm(level, direction.y / height, shoulders)
                                  : Norm(level, direction.y / kCentre.y, kUnderside));
  float width = 1 - taper * point.y / height;
  if (lobes > 0) {
    // The cosine is 1 at yaw 0, so the face sits on a lobe, 1.0225 times as wide, while a groove
    // narrows to 0.9475.
    const float groove = 0.5f - 0.5f * std::cos(lobes * std::atan2(point.x, point.z));
    width *= 1 + kLobeDepth * (0.3f - groove * groove);
  }
  point *= Vec3(width, 1, width);
  if (upper && tip != 0) {
    // The peak is 1 on the axis and 1/2 at 0.115 from it. The rise is 0 at the waist, so the two
    // halves still meet there.
    const float peak = 1 / (1 + (point.x * point.x + point.z * point.z) / (kTipWidth * kTipWidth));
    const float rise = peak * peak * point.y / height;
    point += Vec3(curl * rise * rise, tip * rise, 0);
  }
  return kCentre + point;
}

Vec3 SlimeBody::Normal(Vec3 direction) const {
  constexpr float kStep = 0.01f;
  const Tangents along(direction);
  const Vec3 right = Point(direction + along.right * kStep) - Point(direction - along.right * kStep);
  const Vec3 up = Point(direction + along.up * kStep) - Point(direction - along.up * kStep);
  return glm::normalize(glm::cross(up, right));
}

Shape SlimeBody::Skin(const std::function<float(float)>& hem, float top, float lift, int sides,
                      int rings) const {
  // A plain tube supplies the triangles; its height says how far up the skin each point is.
  constexpr float kRoll = 0.02f;
  const bool rolled = lift > 0.01f;
  std::vector<Vec2> rows{{1, 0}};
  if (rolled) rows.emplace_back(1, kRoll);
  for (int ring = 1; ring <= rings; ++ring) {
    rows.emplace_back(ring == rings && top == 90 ? 0 : 1, static_cast<float>(ring) / rings);
  }
  Shape skin = Lathe(rows, sides).TurnedY(-90);
  for (Vertex& vertex : skin.vertices) {
    const float yaw = Degrees(std::atan2(vertex.position.x, vertex.position.z));
    const float row = vertex.position.y;
    // A tip curves more tightly than the rest, so the rows crowd towards it.
    const float share = tip == 0 ? row : Lerp(row, 1 - (1 - row) * (1 - row), 0.7f);
    // With a tip, row 0.5 gets the share 0.675: between a hem at 0 and a top at 90 it lies at
    // pitch 60.75 instead of 45.
    const Vec3 direction = Bearing{yaw, Lerp(hem(yaw), top, share)}.Direction();
    // The lowest row goes just under the skin, so that no gap shows below a raised edge.
    const bool tucked = rolled && row == 0;
    vertex.normal = Normal(direction);
    vertex.position = Point(direction) + vertex.normal * (tucked ? -0.004f : lift);
    if (tucked) vertex.normal = glm::normalize(vertex.normal - 2.0f * Tangents(direction).up);
  }
  return skin;
}

Shape SlimeBody::Wrap(Shape mark, Bearing at, float lift) const {
  const Vec3 middle = at.Direction();
  const Tangents along(middle);
  for (Vertex& vertex : mark.vertices) {
    const Vec3 aside = along.right * vertex.position.x + along.up * vertex.position.y;
    // Distance on the flat mark becomes an angle: 0.1 from its middle, at radius 0.4, is 0.25
    // radians.
    const float angle = glm::length(aside) / radius;
    const Vec3 direction = middle * std::cos(angle) + Normalized(aside) * std::sin(angle);
    vertex.normal = Normal(direction);
    vertex.position = Point(direction) + vertex.normal * (lift - vertex.position.z);
  }
  return mark;
}

Shape SlimeBody::Plant(const Shape& shape, Bearing at) const {
  constexpr float kSink = 0.012f;
  const Vec3 normal = Normal(at.Direction());
  return shape.Aimed(normal).At(Point(at) - normal * kSink);
}

}  // namespace pluvenna
