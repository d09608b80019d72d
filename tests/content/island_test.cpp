/*
 * Examines the finished island as plain geometry. One navigation mesh, joined from all pieces,
 * answers where a slime can walk, and rays against the pieces' silhouettes answer what stands in
 * the way of the camera or under a foot. A level n means that pieces 0 to n are open, both in the
 * area masks and in the rays. The large meshes are built on first use and then shared by the
 * tests. Several tests first gather the places to check and then examine them in one loop that
 * names the place that failed.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "content/island/island_meshes.h"
#include "content/kit/curves.h"
#include "content/rides/ride_designs.h"
#include "core/nav_layer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/navigation/nav_mesh.h"
#include "world/camera/camera_controller.h"

namespace pluvenna {
namespace {

// A point to check. Name and piece go into the failure text, and the reachability test also takes
// the piece as the level that first opens the point.
struct Place {
  std::string name;
  int piece;
  Vec3 position;
};

const auto& Pieces() { return IslandMeshes::Get().pieces; }

// Levels are told apart by the area mask of each query, so one mesh serves them all.
const NavMesh& Navigation() {
  static const NavMesh mesh = [] {
    NavGeometry whole;
    for (const auto& piece : Pieces()) whole.Append(piece.navigation);
    return NavMesh(whole, {.mainland = map::kMainland});
  }();
  return mesh;
}

// Level 2 gives the areas of pieces 0, 1 and 2 along with Jump. Level -1 gives Jump alone, which
// is how the reachability test asks for an island before piece 0.
AreaMask OpenUpTo(int level) {
  AreaMask mask = AreaBit(NAV_LAYER::Jump);
  for (int piece = 0; piece <= level; ++piece) mask |= AreaBit(NAV_LAYER::OfLevel(piece));
  return mask;
}

// How far along the ray it first meets the mesh, if nearer than `nearest`.
float NearestHit(const Ray& ray, const Mesh& mesh, float nearest = kInfinity) {
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    Vec2 weights{};
    float distance = 0;
    if (glm::intersectRayTriangle(ray.origin, ray.direction, corner(i), corner(i + 1), corner(i + 2), weights,
                                  distance) &&
        distance > 0) {
      // Hits at or behind the origin have been dropped by now. If nothing nearer turns up, the
      // caller's own value is returned.
      nearest = std::min(nearest, distance);
    }
  }
  return nearest;
}

// Where the ray first meets the land or scenery of pieces 0 to `level`.
std::optional<Vec3> FirstHit(const Ray& ray, int level = map::kPieceCount - 1) {
  float nearest = kInfinity;
  for (int piece = 0; piece <= level; ++piece) {
    // The nearest distance so far is handed from piece to piece, so a hit at 5 is not replaced by
    // one at 8 in a later piece.
    nearest = NearestHit(ray, *Pieces()[piece].silhouette, nearest);
  }
  return nearest < kInfinity ? std::optional(ray.At(nearest)) : std::nullopt;
}

// Every ride at rest on its pad, as on the finished island.
const Mesh& Rides() {
  static const Mesh rides = [] {
    Mesh all;
    for (int ride = 0; ride < std::ssize(kRideDesigns); ++ride) {
      Node node("Ride");
      node.SetActive(false);
      // Designs and pads are matched by index, so ride 2 stands on pad 2.
      node.SetPosition(map::kRidePads[ride]);
      RideModel model(node);
      kRideDesigns[ride](model);
      for (const Node* part : model.meshes) part->Get<MeshRenderer>()->AppendTo(all, kInfinity);
    }
    return all;
  }();
  return rides;
}

// Every spinner on the island, in poses through its turn: whoever walks behind one meets them all.
const Mesh& Spinners() {
  static const std::shared_ptr<Mesh> spinners = [] {
    Shape all;
    for (const auto& piece : Pieces()) {
      for (const PieceModel::Spinner& spinner : piece.spinners) {
        // The poses are merged into one mesh, so a ray counts as blocked if it meets the spinner
        // in any one of them.
        for (float turn : {0, 30, 60}) all += spinner.shape.TurnedZ(turn).At(spinner.position);
      }
    }
    return all.ToMesh();
  }();
  return *spinners;
}

std::string Text(Vec3 at) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z); }

std::vector<Place> Spots() {
  std::vector<Place> places;
  // The activity number of a spot serves as its piece number too, and so as the level that has to
  // be open to reach it.
  for (const map::Spot& spot : map::kSpots) places.push_back({"spot", spot.activity, spot.position});
  return places;
}

TEST(Island, EveryDestinationCanBeReachedOnceItsPieceIsOpenAndNoSooner) {
  constexpr Vec3 kBirthplace{0.271f, 0.812f, -1.161f};
  std::vector<Place> places = Spots();
  for (int piece = 0; piece < map::kPieceCount; ++piece) {
    for (Vec3 point : Pieces()[piece].wanderPoints) places.push_back({"wander point", piece, point});
    // The piece whose number equals the count of pads has no ride, and reading its pad would go
    // past the end of the array.
    if (piece == std::ssize(map::kRidePads)) continue;
    // Tries the entry point itself and one unit to either side of it.
    for (float side : {-1, 0, 1}) {
      places.push_back({"ride entry", piece, map::kRidePads[piece] + map::kRideEntryOffset + kRight * side});
    }
  }
  for (const auto& [name, piece, position] : places) {
    SCOPED_TRACE(fmt::format("{} of piece {} at {}", name, piece, Text(position)));
    EXPECT_TRUE(Navigation().SamplePosition(position, 0.1f, OpenUpTo(piece)));
    EXPECT_TRUE(Navigation().Connects(kBirthplace, position, OpenUpTo(piece)));
    // With one level less, the ground here must not be found at all, so it has to carry the area
    // of its own piece and not of an earlier one.
    EXPECT_FALSE(Navigation().SamplePosition(position, 0.1f, OpenUpTo(piece - 1)));
  }
}

TEST(Island, WalkableGroundIsSeenAndConnectedAtEveryLevel) {
  const NavMesh::Triangulation walkable = Navigation().Triangulate();
  const Vec3 home = Pieces()[0].wanderPoints.front();
  for (size_t i = 0; i < walkable.indices.size(); i += 3) {
    const auto corner = [&](size_t offset) { return walkable.vertices[walkable.indices[i + offset]]; };
    // The middle of the three corners is moved back onto the mesh, and value() throws if there is
    // no ground within 1 unit.
    const Vec3 centre = Navigation().SamplePosition((corner(0) + corner(1) + corner(2)) / 3.0f, 1).value();
    int level = 0;
    // Finds the lowest level at which this ground is open. Ground that is missing at levels 0 and
    // 1 but found at 2 is then checked with pieces 0 to 2 only.
    while (level < map::kPieceCount - 1 && !Navigation().SamplePosition(centre, 0.01f, OpenUpTo(level))) {
      ++level;
    }
    SCOPED_TRACE(fmt::format("{} at level {}", Text(centre), level));
    EXPECT_TRUE(Navigation().Connects(home, centre, OpenUpTo(level)));

    // Two probes, since one may slip between two planks.
    const auto supported = [&](Vec3 nudge) {
      // The ray starts 0.3 above the ground and goes down. With the ground at height 1, whatever
      // it meets above 0.8 counts as a floor. Pieces above this level are left out, since land
      // that is not yet open cannot carry anyone.
      const std::optional<Vec3> floor = FirstHit({centre + nudge + kUp * 0.3f, -kUp}, level);
      return floor && floor->y > centre.y - 0.2f;
    };
    EXPECT_TRUE(supported({}) || supported({0.07f, 0, 0.07f}));
  }
}

TEST(Island, SceneryHidesNoSpotRidePresentOrTheTree) {
  // One direction is used for every place, as if the camera were far away and its lines of sight
  // parallel.
  const Vec3 toCamera = glm::normalize(CameraController::kFocusOffset);
  std::vector<Place> places;
  const auto watch = [&](const std::string& name, int piece, Vec3 foot, float halfWidth) {
    // Four points stand for the thing watched: one on either side at height 0.4, and two in the
    // middle at 0.3 and 0.9. A single blocked point is enough to fail.
    for (Vec2 offset : {Vec2{-halfWidth, 0.4f}, {0, 0.3f}, {halfWidth, 0.4f}, {0, 0.9f}}) {
      places.push_back({name, piece, foot + Vec3(offset, 0)});
    }
  };
  for (const map::Spot& spot : map::kSpots) {
    watch("spot", spot.activity, spot.position, 0.3f);
    // A photo takes in more than the slime. What it works on may show there, so the check starts nearer.
    watch("photo", spot.activity, spot.position + toCamera * 2.0f, 0.9f);
    // These two lie ahead of their spots and below them, at the height of the water, so the probes
    // around the spot itself would miss them.
    if (spot.activity == 0) watch("swimmer", 0, spot.Ahead(map::kSwimDistance) - kUp * map::kPondDrop, 0.5f);
    if (spot.activity == 4) watch("catch", 4, spot.Ahead(1.8f) - kUp * map::kLakeDrop, 0.5f);
  }
  for (int ride = 0; ride < std::ssize(map::kRidePads); ++ride) {
    watch("ride", ride, map::kRidePads[ride], 1.3f);
  }
  for (Vec3 present : map::kPresents) watch("present", 0, present, 0.4f);
  watch("tree", 0, map::kTreeBase + kUp * 0.3f, 2);

  for (const auto& [name, piece, position] : places) {
    const std::optional<Vec3> hit = FirstHit({position, toCamera});
    // The text reads the hit, which exists whenever the text is needed, since the streamed part is
    // evaluated only when the expectation fails.
    EXPECT_FALSE(hit) << name << " of piece " << piece << " at " << Text(position) << " is behind "
                      << Text(*hit);
  }
}

// The camera that follows a slime looks at it from far off and low down, so anything tall in front of a
// walkway hides whoever walks there. A slime counts as hidden when most of it is.
TEST(Island, AFollowedSlimeStaysInSightOnTheWalksWhereItWasLost) {
  const Vec3 toCamera = glm::normalize(CameraController::kFocusOffset);
  const auto hidden = [&](Vec3 foot) {
    int covered = 0;
    for (float across : {-0.25f, 0.0f, 0.25f}) {
      for (float up : {0.2f, 0.4f, 0.6f}) {
        const Ray ray{foot + Vec3(across, up, 0), toCamera};
        // Land and scenery are tried first, and the rides and spinners are searched only when
        // those leave the ray free.
        if (FirstHit(ray) || std::min(NearestHit(ray, Rides()), NearestHit(ray, Spinners())) < kInfinity) {
          ++covered;
        }
      }
    }
    // Five or more of the nine rays must be blocked.
    return covered > 4;
  };
  const struct {
    const char* name;
    // The corners of the walk as x and z. The height is looked up on the navigation mesh.
    std::vector<Vec2> course;
  } walks[] = {
      {"over the bridge from the flower field, behind the drop tower",
       {{-7.3f, -6}, {-4.6f, -5.2f}, {-2.6f, -4.1f}}},
      {"from the meadow's trail up to the mountain, behind the apple tree", {{0.5f, 8.6f}, {4.2f, 11}}},
      {"up the meadow's trail and the stairs to the mountain's ledge, behind the tall round trees",
       {{0, 4.6f}, {0.5f, 8.6f}, {0.2f, 11}, {-2, 12.6f}, {-2.8f, 13.8f}, {-2.8f, 16}}},
      {"from the foot of the stairs west towards the lake, behind the tall green tree",
       {{-2.8f, 13.8f}, {-5.4f, 12.6f}, {-6.6f, 12.7f}}},
      {"past the see-saw to the lake, behind the blossom tree",
       {{-3.6f, 1.1f}, {-6, 1.4f}, {-7, 4.6f}, {-8.2f, 7}}},
      {"along the mountain's east trail into the wood, behind the windmill and the trees on its hill",
       {{0.2f, 11}, {3, 12.1f}, {5.6f, 12.9f}, {7.6f, 14.8f}, {10, 15}, {12.2f, 15.6f}}},
  };
  for (const auto& [name, course] : walks) {
    for (size_t leg = 1; leg < course.size(); ++leg) {
      // A leg of 2.8 units gives 14 steps, so 15 points about 0.2 apart. A leg must be at least
      // 0.2 long, or there would be no step to divide by below.
      const int steps = static_cast<int>(glm::distance(course[leg - 1], course[leg]) / 0.2f);
      for (int step = 0; step <= steps; ++step) {
        const Vec2 at = glm::mix(course[leg - 1], course[leg], static_cast<float>(step) / steps);
        // Searching from height 2 within 2.5 units reaches ground between about -0.5 and 4.5.
        const std::optional<Vec3> foot = Navigation().SamplePosition({at.x, 2, at.y}, 2.5f);
        // It has to stop here, because the next line reads the foot.
        ASSERT_TRUE(foot) << name << ": no ground at " << at.x << ", " << at.y;
        EXPECT_FALSE(hidden(*foot)) << name << ": hidden at " << Text(*foot);
      }
    }
  }
}

TEST(Island, TheBoatKeepsToTheSeaAndTheAirplaneToTheAir) {
  const auto expectClear = [](std::vector<Vec3> route, float clearance) {
    // Repeats the first point at the end so that the way back to the start is checked too.
    route.push_back(route.front());
    for (Vec3 at : Spline(route, 6)) {
      // Looking down from height 50 finds the highest thing at this point of the route, and open
      // sea gives no hit.
      const std::optional<Vec3> top = FirstHit({{at.x, 50, at.z}, -kUp});
      // With a clearance of 1, an airplane at height 8 needs everything beneath it to stay below
      // 7.
      EXPECT_TRUE(!top || top->y < at.y - clearance) << Text(at);
    }
  };
  expectClear({map::kBoatRoute.begin(), map::kBoatRoute.end()}, 0);
  expectClear({map::kAirplaneRoute.begin(), map::kAirplaneRoute.end()}, 1);
}

TEST(Island, StaysWithinItsShareOfTheTriangles) {
  size_t triangles = 0;
  // Only the silhouettes of the pieces count here, so rides and spinners are not part of the sum.
  for (const auto& piece : Pieces()) triangles += piece.silhouette->TriangleCount();
  EXPECT_LE(triangles, 34'000u);
}

}  // namespace
}  // namespace pluvenna
