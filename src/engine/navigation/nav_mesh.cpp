/*
 * Bakes geometry into a Detour mesh and answers queries on it. The constructor bakes first, then
 * binds the query to the finished mesh, and lastly trims ground cut off from the mainland. Queries
 * turn an area mask into a filter and snap points to the ground before they plan.
 */
#include "engine/navigation/nav_mesh.h"

#include <new>
#include <span>
#include <utility>

#include "engine/navigation/detour.h"

namespace pluvenna {
namespace {

constexpr int kSearchNodes = 4096;

}  // namespace

const char* NameOf(PathStatus status) {
  switch (status) {
    case PathStatus::PathComplete: return "PathComplete";
    case PathStatus::PathPartial: return "PathPartial";
    case PathStatus::PathInvalid: break;
  }
  return "PathInvalid";
}

NavMesh::NavMesh(const NavGeometry& geometry, const NavSettings& settings)
    : detour(std::make_unique<Detour>()) {
  BakeNavMesh(geometry, settings, *detour);
  if (dtStatusFailed(detour->query.init(&detour->mesh, kSearchNodes))) throw std::bad_alloc();
  if (settings.mainland) detour->DropUnreachable(*settings.mainland);
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance, AreaMask mask) const {
  const auto spot = detour->Nearest(point, maxDistance, detour->FilterFor(mask));
  return spot ? std::optional(spot->position) : std::nullopt;
}

bool NavMesh::Connects(Vec3 from, Vec3 to, AreaMask mask) const {
  const dtQueryFilter filter = detour->FilterFor(mask);
  const auto start = detour->Nearest(from, Detour::kReach, filter);
  // A partial path counts as no connection.
  return start && detour->Plan(*start, to, filter).status == PathStatus::PathComplete;
}

NavMesh::Triangulation NavMesh::Triangulate() const {
  // The bake makes a single tile, so tile 0 is the whole mesh. The const view is needed because
  // Detour's other overload is private.
  const dtMeshTile& tile = *std::as_const(detour->mesh).getTile(0);
  Triangulation result;
  for (int i = 0; i < tile.header->vertCount; ++i) {
    result.vertices.emplace_back(tile.verts[i * 3], tile.verts[i * 3 + 1], tile.verts[i * 3 + 2]);
  }
  // A link is stored as a polygon of two corners, which gives no triangle.
  for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
    // The bake flags every polygon, so zero means the flags were cleared since, and filters reject
    // it.
    if (polygon.flags == 0) continue;
    // A fan from corner 0: five corners give (0,1,2), (0,2,3) and (0,3,4).
    for (int corner = 2; corner < polygon.vertCount; ++corner) {
      result.indices.insert(result.indices.end(),
                            {polygon.verts[0], polygon.verts[corner - 1], polygon.verts[corner]});
    }
  }
  return result;
}

}  // namespace pluvenna
