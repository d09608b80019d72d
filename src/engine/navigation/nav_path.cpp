#include "engine/navigation/nav_path.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <new>

namespace pluvenna {
namespace {

constexpr int kCornersAhead = 4;
// How much further than the step itself a slide may stray before it counts as lost.
constexpr float kSlideSlack = 0.02f;
// Sliding can add polygons to the front of a corridor.
constexpr int kCorridorCapacity = NavMesh::Detour::kLongestRoute + 32;

float GroundDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

NavPath::NavPath() {
  if (!corridor.init(kCorridorCapacity)) throw std::bad_alloc();
}

void NavPath::Plan(std::shared_ptr<const NavMesh> ground, Vec3 from, Vec3 to, AreaMask mask) {
  Clear();
  if (!ground) return;
  mesh = std::move(ground);
  filter = mesh->Internals().FilterFor(mask);
  goal = to;
  if (!LayCorridor(from)) return Clear();
  LookAhead();
}

void NavPath::Clear() {
  mesh.reset();
  status = PathStatus::PathInvalid;
  cornerLink = 0;
  remaining = 0;
}

void NavPath::Slide(Vec3 step) {
  const Vec3 wanted = Position() + step;
  corridor.movePosition(&wanted.x, &mesh->Internals().query, &filter);
  // A step across a sliver of a polygon can make Detour lose its way and settle on a distant edge.
  if (GroundDistance(glm::make_vec3(corridor.getPos()), wanted) > glm::length(step) + kSlideSlack) {
    LayCorridor(wanted);
  }
  LookAhead();
}

std::optional<OffMeshLinkData> NavPath::LinkWithin(float distance) const {
  if (!cornerLink || GroundDistance(Position(), corner) > distance) return std::nullopt;
  const dtPolyRef* first = corridor.getPath();
  const dtPolyRef* link = std::find(first, first + corridor.getPathCount(), cornerLink);
  OffMeshLinkData ends;
  mesh->Internals().mesh.getOffMeshConnectionPolyEndPoints(link[-1], cornerLink, &ends.startPos.x,
                                                           &ends.endPos.x);
  return ends;
}

bool NavPath::LayCorridor(Vec3 from) {
  const NavMesh::Detour& detour = mesh->Internals();
  const auto start = detour.Nearest(from, NavMesh::Detour::kReach, filter);
  if (!start) return false;
  const NavMesh::Detour::Route route = detour.Plan(*start, goal, filter);
  corridor.reset(start->polygon, &start->position.x);
  corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
  status = route.status;
  return true;
}

void NavPath::LookAhead() {
  // The corridor's own height goes stale on the very edge of a polygon, which is where paths turn.
  mesh->Internals().query.closestPointOnPoly(corridor.getFirstPoly(), corridor.getPos(), &position.x,
                                             nullptr);

  std::array<Vec3, kCornersAhead> corners;
  std::array<unsigned char, kCornersAhead> flags;
  std::array<dtPolyRef, kCornersAhead> polygons;
  const int count = corridor.findCorners(&corners.front().x, flags.data(), polygons.data(), kCornersAhead,
                                         &mesh->Internals().query, &filter);
  const Vec3 target = glm::make_vec3(corridor.getTarget());
  corner = count > 0 ? corners[0] : target;
  cornerLink = count > 0 && (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) ? polygons[0] : 0;

  // Beyond the corners in sight a straight line is near enough: only a short remainder is acted on.
  Vec3 last = Position();
  remaining = 0;
  for (int i = 0; i < count; ++i) remaining += GroundDistance(std::exchange(last, corners[i]), corners[i]);
  remaining += GroundDistance(last, target);
}

}  // namespace pluvenna
