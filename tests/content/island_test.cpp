#include <fmt/format.h>
#include <gtest/gtest.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "content/island/island_meshes.h"
#include "content/kit/curves.h"
#include "core/nav_layer.h"
#include "engine/navigation/nav_mesh.h"
#include "world/camera/camera_controller.h"

namespace pluvenna {
namespace {

struct Place {
  std::string name;
  int piece;
  Vec3 position;
};

const auto& Pieces() { return IslandMeshes::Get().pieces; }

const NavMesh& Navigation() {
  static const NavMesh mesh = [] {
    NavGeometry whole;
    for (const auto& piece : Pieces()) whole.Append(piece.navigation);
    return NavMesh(whole, {.mainland = map::kMainland});
  }();
  return mesh;
}

AreaMask OpenUpTo(int level) {
  AreaMask mask = AreaBit(NAV_LAYER::Jump);
  for (int piece = 0; piece <= level; ++piece) mask |= AreaBit(NAV_LAYER::OfLevel(piece));
  return mask;
}

// Where the ray first meets the land or scenery of pieces 0 to `level`.
std::optional<Vec3> FirstHit(const Ray& ray, int level = map::kPieceCount - 1) {
  float nearest = kInfinity;
  for (int piece = 0; piece <= level; ++piece) {
    const Mesh& mesh = *Pieces()[piece].silhouette;
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      Vec2 weights{};
      float distance = 0;
      if (glm::intersectRayTriangle(ray.origin, ray.direction, corner(i), corner(i + 1), corner(i + 2),
                                    weights, distance) &&
          distance > 0) {
        nearest = std::min(nearest, distance);
      }
    }
  }
  return nearest < kInfinity ? std::optional(ray.At(nearest)) : std::nullopt;
}

std::string Text(Vec3 at) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z); }

std::vector<Place> Spots() {
  std::vector<Place> places;
  for (const map::Spot& spot : map::kSpots) places.push_back({"spot", spot.activity, spot.position});
  return places;
}

TEST(Island, EveryDestinationCanBeReachedOnceItsPieceIsOpenAndNoSooner) {
  constexpr Vec3 kBirthplace{0.271f, 0.812f, -1.161f};
  std::vector<Place> places = Spots();
  for (int piece = 0; piece < map::kPieceCount; ++piece) {
    for (Vec3 point : Pieces()[piece].wanderPoints) places.push_back({"wander point", piece, point});
    if (piece == std::ssize(map::kRidePads)) continue;
    for (float side : {-1, 0, 1}) {
      places.push_back({"ride entry", piece, map::kRidePads[piece] + map::kRideEntryOffset + kRight * side});
    }
  }
  for (const auto& [name, piece, position] : places) {
    SCOPED_TRACE(fmt::format("{} of piece {} at {}", name, piece, Text(position)));
    EXPECT_TRUE(Navigation().SamplePosition(position, 0.1f, OpenUpTo(piece)));
    EXPECT_TRUE(Navigation().Connects(kBirthplace, position, OpenUpTo(piece)));
    EXPECT_FALSE(Navigation().SamplePosition(position, 0.1f, OpenUpTo(piece - 1)));
  }
}

TEST(Island, WalkableGroundIsSeenAndConnectedAtEveryLevel) {
  const NavMesh::Triangulation walkable = Navigation().Triangulate();
  const Vec3 home = Pieces()[0].wanderPoints.front();
  for (size_t i = 0; i < walkable.indices.size(); i += 3) {
    const auto corner = [&](size_t offset) { return walkable.vertices[walkable.indices[i + offset]]; };
    const Vec3 centre = Navigation().SamplePosition((corner(0) + corner(1) + corner(2)) / 3.0f, 1).value();
    int level = 0;
    while (level < map::kPieceCount - 1 && !Navigation().SamplePosition(centre, 0.01f, OpenUpTo(level))) {
      ++level;
    }
    SCOPED_TRACE(fmt::format("{} at level {}", Text(centre), level));
    EXPECT_TRUE(Navigation().Connects(home, centre, OpenUpTo(level)));

    // Two probes, since one may slip between two planks.
    const auto supported = [&](Vec3 nudge) {
      const std::optional<Vec3> floor = FirstHit({centre + nudge + kUp * 0.3f, -kUp}, level);
      return floor && floor->y > centre.y - 0.2f;
    };
    EXPECT_TRUE(supported({}) || supported({0.07f, 0, 0.07f}));
  }
}

TEST(Island, SceneryHidesNoSpotRidePresentOrTheTree) {
  const Vec3 toCamera = glm::normalize(CameraController::kFocusOffset);
  std::vector<Place> places;
  const auto watch = [&](const std::string& name, int piece, Vec3 foot, float halfWidth) {
    for (Vec2 offset : {Vec2{-halfWidth, 0.4f}, {0, 0.3f}, {halfWidth, 0.4f}, {0, 0.9f}}) {
      places.push_back({name, piece, foot + Vec3(offset, 0)});
    }
  };
  for (const map::Spot& spot : map::kSpots) {
    watch("spot", spot.activity, spot.position, 0.3f);
    // A photo takes in more than the slime. What it works on may show there, so the check starts nearer.
    watch("photo", spot.activity, spot.position + toCamera * 2.0f, 0.9f);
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
    EXPECT_FALSE(hit) << name << " of piece " << piece << " at " << Text(position) << " is behind "
                      << Text(*hit);
  }
}

TEST(Island, TheBoatKeepsToTheSeaAndTheAirplaneToTheAir) {
  const auto expectClear = [](std::vector<Vec3> route, float clearance) {
    route.push_back(route.front());
    for (Vec3 at : Spline(route, 6)) {
      const std::optional<Vec3> top = FirstHit({{at.x, 50, at.z}, -kUp});
      EXPECT_TRUE(!top || top->y < at.y - clearance) << Text(at);
    }
  };
  expectClear({map::kBoatRoute.begin(), map::kBoatRoute.end()}, 0);
  expectClear({map::kAirplaneRoute.begin(), map::kAirplaneRoute.end()}, 1);
}

TEST(Island, StaysWithinItsShareOfTheTriangles) {
  size_t triangles = 0;
  for (const auto& piece : Pieces()) triangles += piece.silhouette->TriangleCount();
  EXPECT_LE(triangles, 34'000u);
}

}  // namespace
}  // namespace pluvenna
