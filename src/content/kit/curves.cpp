/*
 * Produces lists of points from formulas or from knots. Shapes with a formula go through Sample,
 * which evaluates a function at even steps; curves through given points go through CatmullRom.
 * Closed outlines leave out the repeated last point, because the code that fills or extrudes them
 * joins the last corner to the first by itself.
 */
#include "content/kit/curves.h"

#include <algorithm>
#include <cmath>

namespace pluvenna {
namespace {

// The values of `at` for t from 0 to 1 in `segments` steps, with both ends.
template <class At>
auto Sample(int segments, At at) {
  // The element type follows what `at` returns, so one template serves 2D and 3D. There must be at
  // least one segment, as t is a division by their number.
  std::vector<decltype(at(0.0f))> points;
  for (int i = 0; i <= segments; ++i) points.push_back(at(static_cast<float>(i) / segments));
  return points;
}

template <class At>
std::vector<Vec2> SampleLoop(int corners, At at) {
  std::vector<Vec2> points = Sample(corners, at);
  // The point at t = 1 falls on the one at t = 0 and would make an edge without length.
  points.pop_back();
  return points;
}

template <class Point>
std::vector<Point> CatmullRom(const std::vector<Point>& knots, int steps, bool closed) {
  const int count = static_cast<int>(knots.size());
  // Neighbours beyond the ends wrap round in a loop and repeat the end knot in an open curve. With
  // 4 knots, knot(-1) is knot 3 when closed and knot 0 when open. Adding count keeps the remainder
  // from going negative.
  const auto knot = [&](int i) { return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  std::vector<Point> points;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Point a = knot(i - 1), b = knot(i), c = knot(i + 1), d = knot(i + 2);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const Point cubic = 3.0f * (b - c) + d - a;
      const Point square = 2.0f * a - 5.0f * b + 4.0f * c - d;
      // At t = 0 this is exactly b, and at t = 1 it would be c, which the next stretch supplies as
      // its own start.
      points.push_back(b + 0.5f * t * (c - a + t * (square + t * cubic)));
    }
  }
  // An open curve has no next stretch to supply its end: 4 knots with 3 steps give 9 points and
  // this tenth.
  if (!closed) points.push_back(knots.back());
  return points;
}

}  // namespace

std::vector<Vec3> Spline(const std::vector<Vec3>& knots, int steps) {
  return CatmullRom(knots, steps, false);
}

std::vector<Vec2> Spline2D(const std::vector<Vec2>& knots, int steps) {
  return CatmullRom(knots, steps, false);
}

std::vector<Vec2> Loop(const std::vector<Vec2>& knots, int steps) { return CatmullRom(knots, steps, true); }

std::vector<Vec3> Arc(float radius, float fromDegrees, float toDegrees, int segments) {
  return Sample(segments, [&](float t) {
    const float angle = Radians(glm::mix(fromDegrees, toDegrees, t));
    return radius * Vec3(std::cos(angle), std::sin(angle), 0);
  });
}

std::vector<Vec3> Helix(float radius, float height, float turns, int segmentsPerTurn) {
  // Rounding up keeps the segments short enough: 2.3 turns of 8 make 18.4, so 19 segments share
  // the whole climb evenly.
  return Sample(static_cast<int>(std::ceil(turns * segmentsPerTurn)), [&](float t) {
    const float angle = t * turns * kTau;
    return Vec3(radius * std::cos(angle), height * t, radius * std::sin(angle));
  });
}

std::vector<Vec2> EllipseOutline(float width, float height, int corners) {
  return SampleLoop(
      corners, [&](float t) { return Vec2(width * std::sin(t * kTau), height * std::cos(t * kTau)) / 2.0f; });
}

std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int tips) {
  // A width of 2 gives radius 1, so the factors below are the radii themselves. Corner 0 is at the
  // top, which makes the first tip point up.
  std::vector<Vec2> points = EllipseOutline(2, 2, tips * 2);
  for (size_t i = 0; i < points.size(); ++i) points[i] *= i % 2 == 0 ? outerRadius : innerRadius;
  return points;
}

std::vector<Vec2> HeartOutline(float width, int corners) {
  // The classic heart curve, which is 32 wide and centred 2.5 below its origin.
  return SampleLoop(corners, [&](float t) {
    const float a = t * kTau;
    const float x = 16 * std::sin(a) * std::sin(a) * std::sin(a);
    const float y = 13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a);
    // For a width of 8 the notch lands at y = 7.5 / 4 = 1.875 and the tip at -14.5 / 4 = -3.625.
    return Vec2(x, y + 2.5f) * (width / 32);
  });
}

std::vector<Vec2> LeafOutline(float width, float length, int cornersPerSide) {
  // The power moves the widest place towards the stalk.
  constexpr float kSkew = 0.8f;
  return SampleLoop(cornersPerSide * 2, [&](float t) {
    // Runs from 0 at the stalk to 1 at the tip and back, so the outline goes up the right side and
    // down the left. The widest place is where along to the power 0.8 is one half, at about 0.42
    // of the length.
    const float along = 1 - std::abs(2 * t - 1);
    const float halfWidth = width / 2 * std::sin(std::pow(along, kSkew) * kTau / 2);
    return Vec2(t < 0.5f ? halfWidth : -halfWidth, along * length);
  });
}

}  // namespace pluvenna
