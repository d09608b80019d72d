/*
 * Finds the ground nearest to a point, plans routes of polygons across it and hides the polygons
 * that nothing leads to. Plan and DropUnreachable both bring their points onto the mesh through
 * Nearest, under a filter from FilterFor. Such a filter passes only polygons that share a flag
 * with it, which is why clearing the flags hides one.
 */
#include "engine/navigation/detour.h"

#include <array>
#include <utility>

namespace pluvenna {

dtQueryFilter NavMesh::Detour::FilterFor(AreaMask mask) const {
  unsigned flags = 0;
  for (std::size_t flag = 0; flag < flagAreas.size(); ++flag) {
    if (mask & AreaBit(flagAreas[flag])) flags |= 1u << flag;
  }
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(flags));
  return filter;
}

std::optional<NavMesh::Detour::Spot> NavMesh::Detour::Nearest(Vec3 point, float maxDistance,
                                                              const dtQueryFilter& filter) const {
  // A polygon's bounds follow its corners, while the ground between them may swell or dip.
  constexpr float kSwell = 1;
  const Vec3 extents(maxDistance, maxDistance + kSwell, maxDistance);
  Spot spot{};
  query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.position.x);
  // The search covers a box, whose corners and extra height lie beyond maxDistance, so the true
  // distance is checked here.
  if (!spot.polygon || glm::distance(spot.position, point) > maxDistance) return std::nullopt;
  return spot;
}

NavMesh::Detour::Route NavMesh::Detour::Plan(const Spot& from, Vec3 to, const dtQueryFilter& filter) const {
  const Route nowhere{{from.polygon}, from.position, PathStatus::PathInvalid};
  const std::optional<Spot> goal = Nearest(to, kReach, filter);
  if (!goal) return nowhere;

  std::array<dtPolyRef, kLongestRoute> polygons;
  int count = 0;
  query.findPath(from.polygon, goal->polygon, &from.position.x, &goal->position.x, &filter, polygons.data(),
                 &count, kLongestRoute);
  if (count == 0) return nowhere;

  Route route{{polygons.begin(), polygons.begin() + count}, goal->position, PathStatus::PathComplete};
  // The path ends on another polygon when the goal cannot be reached or the route outgrows
  // kLongestRoute. It then leads to the point of its last polygon that is closest to the goal.
  if (route.polygons.back() != goal->polygon) {
    // A walk that falls short must not end in the middle of a jump.
    if (mesh.getOffMeshConnectionByRef(route.polygons.back())) route.polygons.pop_back();
    query.closestPointOnPoly(route.polygons.back(), &goal->position.x, &route.end.x, nullptr);
    route.status = PathStatus::PathPartial;
  }
  return route;
}

void NavMesh::Detour::DropUnreachable(Vec3 point) {
  const std::optional<Spot> start = Nearest(point, kReach, FilterFor(kAllAreas));
  if (!start) return;
  // The mesh is taken to be a single tile. as_const picks the public getTile, as dtNavMesh keeps
  // its other overload private.
  const dtMeshTile& tile = *std::as_const(mesh).getTile(0);
  std::vector<bool> reached(tile.header->polyCount);
  for (std::vector<dtPolyRef> open{start->polygon}; !open.empty();) {
    const unsigned index = mesh.decodePolyIdPoly(open.back());
    open.pop_back();
    // Several neighbours may have pushed the same polygon; skipping repeats also ends the loop
    // where links run in circles.
    if (reached[index]) continue;
    reached[index] = true;
    // Links are followed in their own direction, so a one-way jump reaches its landing but not the
    // way back.
    for (unsigned link = tile.polys[index].firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
      open.push_back(tile.links[link].ref);
    }
  }
  for (std::size_t index = 0; index < reached.size(); ++index) {
    // A polygon's reference is its tile's base with the index in the low bits.
    if (!reached[index]) mesh.setPolyFlags(mesh.getPolyRefBase(&tile) | index, 0);
  }
}

}  // namespace pluvenna
