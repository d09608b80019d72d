// What a navigation mesh is built from, in world space: ground, things that stand on it, and jump links.
#pragma once

#include <cstdint>
#include <vector>

#include "base/math.h"

namespace pluvenna {

// Ground is cut into areas numbered 0 to 31, and a mask has bit a set for area a. One mesh may use up to
// 16 different areas.
using AreaMask = std::uint32_t;

inline constexpr AreaMask kAllAreas = ~0u;
inline constexpr int kWalkableArea = 0;
inline constexpr int kNotWalkableArea = 1;
inline constexpr int kJumpArea = 2;

constexpr AreaMask AreaBit(int area) { return 1u << area; }

struct NavGeometry {
  struct Triangle {
    Vec3 a, b, c;
    int area;
  };

  // An upright prism over a convex outline; the ground inside it takes its area.
  struct Volume {
    std::vector<Vec3> outline;
    float bottom, top;
    int area;
  };

  struct Link {
    Vec3 start, end;
  };

  // Either winding will do. Triangles that are too steep are not walked on.
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, int area);

  // Gives the ground near `center` another area. By default it becomes an obstacle, which agents clear
  // by their radius.
  void AddDisc(Vec3 center, float radius, int area = kNotWalkableArea);
  void AddBox(Vec3 center, Vec2 size, float yawDegrees, int area = kNotWalkableArea);

  // A jump that may be taken both ways, in `kJumpArea`. Each end is moved to the nearest ground.
  void AddLink(Vec3 start, Vec3 end);

  void Append(const NavGeometry& other);

  std::vector<Triangle> triangles;
  std::vector<Volume> volumes;
  std::vector<Link> links;
};

}  // namespace pluvenna
