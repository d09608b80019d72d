// The ground that agents walk on, built once from geometry, and the questions it answers.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/math.h"
#include "engine/navigation/nav_geometry.h"

namespace pluvenna {

struct NavSettings {
  float cellSize = 0.15f;
  float agentRadius = 0.3f;
  float agentHeight = 0.8f;
  float maxClimb = 0.35f;
  float maxSlopeDegrees = 50;
  // When set, ground that cannot be reached from this point is left out, such as a pocket behind a fence.
  std::optional<Vec3> mainland;
};

enum class PathStatus { PathComplete, PathPartial, PathInvalid };

const char* NameOf(PathStatus status);

class NavMesh {
 public:
  struct Triangulation {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
  };

  // The wrapped library's objects, for the navigation code alone.
  struct Detour;

  // Throws std::runtime_error when the geometry has no walkable ground or too many areas.
  explicit NavMesh(const NavGeometry& geometry, const NavSettings& settings = {});
  ~NavMesh();

  // The nearest point of the areas in `mask`, if it is within `maxDistance`.
  std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, AreaMask mask = kAllAreas) const;
  // Whether an agent confined to `mask` gets from the ground near one point to the ground near the other.
  bool Connects(Vec3 from, Vec3 to, AreaMask mask = kAllAreas) const;
  Triangulation Triangulate() const;

  const Detour& Internals() const { return *detour; }

 private:
  std::unique_ptr<Detour> detour;
};

}  // namespace pluvenna
