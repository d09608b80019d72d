/*
 * Implements the vector, rotation and box operations that need more than a line, on top of GLM.
 * Degenerate input is caught before it can divide by zero or spread NaN.
 */
#include "base/math.h"

#include <cmath>

namespace pluvenna {

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec3 Normalized(Vec3 v) {
  constexpr float kShortest = 1e-6f;
  const float length = glm::length(v);
  // Callers detect a missing direction by comparing the result with Vec3{}.
  return length > kShortest ? v / length : Vec3{};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float distance) {
  const float gap = glm::distance(from, to);
  // The first branch also takes a gap of zero, which the division could not.
  return gap <= distance ? to : from + (to - from) * (distance / gap);
}

Quat Euler(Vec3 degrees) {
  return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
         glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sinPitch = std::clamp(-m[2].y, -1.0f, 1.0f);
  Vec3 radians{std::asin(sinPitch), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
  // Looking straight up or down, yaw and roll are one axis: the yaw takes all of it.
  if (std::abs(sinPitch) > 0.999999f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
  return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3{}) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `forward` runs along `up`, so another axis stands in. Looking straight up by default, x
  // remains +x.
  if (x == Vec3{}) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward : kRight));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (Empty()) return {};
  // Absolute axes give the extent of the turned box: a quarter turn about y makes size (4, 1, 2)
  // into (2, 1, 4).
  const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
  return Around(TransformPoint(matrix, Center()), reach * Size());
}

}  // namespace pluvenna
