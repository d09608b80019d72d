/*
 * Collects triangles, marking volumes and links in plain lists without checking them, turning
 * discs and boxes into upright prisms that reach 1.5 above and below their centre.
 */
#include "engine/navigation/nav_geometry.h"

namespace pluvenna {
namespace {

constexpr int kDiscSides = 12;
// How far above and below its centre a marked patch reaches, so that it covers sloping ground.
constexpr float kPatchReach = 1.5f;

}  // namespace

void NavGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c, int area) { triangles.push_back({a, b, c, area}); }

void NavGeometry::AddDisc(Vec3 center, float radius, int area) {
  Volume disc{{}, center.y - kPatchReach, center.y + kPatchReach, area};
  for (int side = 0; side < kDiscSides; ++side) {
    const float yaw = 360.0f * static_cast<float>(side) / kDiscSides;
    // The corners lie on the circle, so the flat sides cut slightly inside it, to about 0.97 of
    // the radius midway.
    disc.outline.push_back(center + Euler({0, yaw, 0}) * Vec3(0, 0, radius));
  }
  volumes.push_back(std::move(disc));
}

void NavGeometry::AddBox(Vec3 center, Vec2 size, float yawDegrees, int area) {
  Volume box{{}, center.y - kPatchReach, center.y + kPatchReach, area};
  // The corners go round the edge in turn, as a convex outline needs. A size of (2, 4) puts the
  // first at (-1, -2) before rotation.
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    const Vec2 offset = corner * size / 2.0f;
    box.outline.push_back(center + Euler({0, yawDegrees, 0}) * Vec3(offset.x, 0, offset.y));
  }
  volumes.push_back(std::move(box));
}

void NavGeometry::AddLink(Vec3 start, Vec3 end) { links.push_back({start, end}); }

void NavGeometry::Append(const NavGeometry& other) {
  triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
  volumes.insert(volumes.end(), other.volumes.begin(), other.volumes.end());
  links.insert(links.end(), other.links.begin(), other.links.end());
}

}  // namespace pluvenna
