// Vectors, rotations and interpolation. Space is left-handed: +x right, +y up, +z away from the camera.
// Angles are degrees. Interpolations clamp their fraction. GLM types start uninitialised: write `Vec3 v{}`.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace pluvenna {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTau = 2 * kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Quat Slerp(Quat from, Quat to, float t);

// Where `value` lies between the two ends, from 0 to 1; 0 when they are the same.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// InverseLerp, eased at both ends.
constexpr float SmoothStep(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3 - 2 * t);
}

inline float SqrLength(Vec3 v) { return glm::dot(v, v); }

// The unit vector along `v`, or zero when it has no direction.
Vec3 Normalized(Vec3 v);

// Steps from `from` towards `to` by at most `distance`, and lands on it exactly.
Vec3 MoveTowards(Vec3 from, Vec3 to, float distance);

// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

inline Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(Radians(degrees), Normalized(axis)); }

// Turns +z onto `forward`; no rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

struct Ray {
  Vec3 origin{};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box; empty until it encloses something.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) / 2.0f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const { return glm::min(point, min) == min && glm::max(point, max) == max; }
  void Enclose(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
  Vec2 min{};
  Vec2 max{};

  bool Empty() const { return min.x >= max.x || min.y >= max.y; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 point) const { return glm::min(point, min) == min && glm::max(point, max) == max; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace pluvenna
