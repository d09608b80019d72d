// One agent's way over the mesh: where it stands, the corner to head for and how much is left. Owned by
// a NavAgent.
#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <memory>
#include <optional>

#include "engine/navigation/detour.h"
#include "engine/navigation/nav_agent.h"

namespace pluvenna {

class NavPath {
 public:
  NavPath();

  // Leaves the path empty when no ground of `mask` is near `from`.
  void Plan(std::shared_ptr<const NavMesh> ground, Vec3 from, Vec3 to, AreaMask mask);
  void Clear();
  // Moves by `step` as far as the ground allows, sliding along its edges.
  void Slide(Vec3 step);

  bool Empty() const { return !mesh; }
  PathStatus Status() const { return status; }
  Vec3 Position() const { return position; }
  Vec3 NextCorner() const { return corner; }
  float Remaining() const { return remaining; }
  // The link that starts at the next corner, once that is within `distance`.
  std::optional<OffMeshLinkData> LinkWithin(float distance) const;

 private:
  // False, with nothing changed, when no ground is near `from`.
  bool LayCorridor(Vec3 from);
  void LookAhead();

  // Shared, so that a walk in progress survives a rebuild.
  std::shared_ptr<const NavMesh> mesh;
  dtPathCorridor corridor;
  dtQueryFilter filter;
  PathStatus status = PathStatus::PathInvalid;
  Vec3 position{};
  Vec3 goal{};
  Vec3 corner{};
  dtPolyRef cornerLink = 0;
  float remaining = 0;
};

}  // namespace pluvenna
