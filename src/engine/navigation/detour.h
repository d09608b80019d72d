// The Detour objects behind a NavMesh. Only the navigation code includes this.
#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace pluvenna {

struct NavMesh::Detour {
  struct Spot {
    dtPolyRef polygon;
    Vec3 position;
  };

  // The polygons from one spot towards another, and the point where they lead.
  struct Route {
    std::vector<dtPolyRef> polygons;
    Vec3 end;
    PathStatus status;
  };

  static constexpr int kLongestRoute = 512;
  // How far from the ground a walk may start or end.
  static constexpr float kReach = 4;

  dtQueryFilter FilterFor(AreaMask mask) const;
  std::optional<Spot> Nearest(Vec3 point, float maxDistance, const dtQueryFilter& filter) const;
  Route Plan(const Spot& from, Vec3 to, const dtQueryFilter& filter) const;
  // Clears the flags of every polygon that no walk or jump from `point` leads to, which hides it from all.
  void DropUnreachable(Vec3 point);

  dtNavMesh mesh;
  // Searches use the query's scratch space and change nothing that a caller can see.
  mutable dtNavMeshQuery query;
  // Detour filters by 16 flags; flag i stands for the area `flagAreas[i]`.
  std::vector<int> flagAreas;
};

// Voxelises the geometry into `detour.mesh`.
void BakeNavMesh(const NavGeometry& geometry, const NavSettings& settings, NavMesh::Detour& detour);

}  // namespace pluvenna
