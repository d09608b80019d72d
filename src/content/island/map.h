// The places on the island that other content builds on. The island's own pieces keep them level, walkable
// and in the camera's sight. Everything is in world space, where +z leads away from the camera.
#pragma once

#include <array>
#include <cmath>

#include "base/math.h"

namespace pluvenna::map {

inline constexpr int kPieceCount = 10;
inline constexpr float kSeaLevel = -0.6f;
// The z at which the sea meets the sky.
inline constexpr float kHorizon = 400;

// The height of each piece's main land.
inline constexpr std::array<float, kPieceCount> kLevels{0.2f,  0.1f,  0.32f, 0.15f, 0.08f,
                                                        0.44f, -0.3f, 0.0f,  0.12f, 0.25f};

// The flat top of the knoll on piece 0, where the magic tree grows just behind each newborn slime.
inline constexpr Vec3 kTreeBase{0.3f, 0.8f, -0.2f};
// Open ground before the tree, from which every walkable place can be reached.
inline constexpr Vec3 kMainland = kTreeBase + Vec3(0, 0, -1);

// The centre of the ground under ride i, on piece i. A ride faces the camera and stays within the pad's
// half size in x and z; slimes walk round the pad.
inline constexpr std::array<Vec3, 9> kRidePads{{
    {-3.9f, 0.2f, 3.2f},
    {-8.9f, 0.1f, -3.3f},
    {3.0f, 0.32f, 14.2f},
    {18.4f, 0.15f, -2.6f},
    {-8.2f, 0.08f, 10.6f},
    {16.4f, 0.44f, 17.0f},
    {11.8f, -0.3f, -9.0f},
    {-4.2f, 0.0f, -13.0f},
    {-8.0f, 0.12f, -15.4f},
}};
inline constexpr Vec2 kRidePadHalfSize{1.5f, 1.2f};
// From a pad's centre to where riders get on and off. The ground is walkable for 1 to either side.
inline constexpr Vec3 kRideEntryOffset{0, 0, -1.9f};

// Where one slime works. Activity i is on piece i.
struct Spot {
  int activity;
  int subIndex;
  // On walkable ground.
  Vec3 position;
  // Degrees about y; 180 looks at the camera.
  float yaw;

  Vec3 Ahead(float distance) const {
    return position + distance * Vec3(std::sin(Radians(yaw)), 0, std::cos(Radians(yaw)));
  }
};

inline constexpr std::array<Spot, 16> kSpots{{
    {0, 0, {3.3f, 0.2f, -1.1f}, 125},
    {0, 1, {9.5f, 0.2f, -1.1f}, 235},
    {1, 0, {-10.9f, 0.1f, -6.8f}, 160},
    {2, 0, {-4.9f, 1.1f, 17.6f}, 90},
    {2, 1, {-0.9f, 1.1f, 17.6f}, 270},
    {3, 0, {14.9f, 0.15f, -1.7f}, 125},
    {4, 0, {-16.3f, 0.2f, 8.85f}, 220},
    {4, 1, {-14.3f, 0.2f, 8.85f}, 220},
    {4, 2, {-12.3f, 0.2f, 8.85f}, 140},
    {5, 0, {11.4f, 1.3f, 21.0f}, 235},
    {5, 1, {13.4f, 1.3f, 21.6f}, 125},
    {6, 0, {7.2f, -0.3f, -10.4f}, 130},
    {7, 0, {-1.5f, 0.0f, -15.4f}, 125},
    {8, 0, {-11.7f, 0.12f, -17.7f}, 235},
    {8, 1, {-10.1f, 0.12f, -18.8f}, 125},
    {9, 0, {1.4f, 0.25f, -21.9f}, 125},
}};

// The ore, the trunk, the bones, the mushrooms and the rune stone begin this far ahead of their spots.
// The selfie and digging spots have level ground there.
inline constexpr float kTargetDistance = 0.65f;
// A swimmer starts on the bank. The pond has open water for 1 all round the point this far ahead.
inline constexpr float kSwimDistance = 1.9f;
inline constexpr float kPondDrop = 0.25f;
// An angler stands on the jetty, with open water from 0.7 to 2.8 ahead, this far below.
inline constexpr float kLakeDrop = 0.45f;
// A climber faces an upright wall at kTargetDistance, whose flat top is 1.2 deep.
inline constexpr float kClimbHeight = 1.6f;

// On the ground of piece 0: two by the path and one on the windmill's hill.
inline constexpr std::array<Vec3, 3> kPresents{
    {{-2.4f, 0.2f, -5.2f}, {2.7f, 0.2f, -5.6f}, {8.7f, 1.4f, 2.2f}}};

inline constexpr Vec3 kBuoy{8.3f, kSeaLevel, -28.3f};

// Knots of closed loops. The boat's keeps to open water and begins above the place where it surfaces;
// the airplane's clears everything on the island.
inline constexpr std::array<Vec3, 9> kBoatRoute{{
    {-9.6f, kSeaLevel, -23.0f},
    {-5.0f, kSeaLevel, -24.5f},
    {-1.5f, kSeaLevel, -27.8f},
    {4.5f, kSeaLevel, -28.2f},
    {9.5f, kSeaLevel, -25.0f},
    {12.0f, kSeaLevel, -28.0f},
    {6.0f, kSeaLevel, -31.5f},
    {-6.0f, kSeaLevel, -31.0f},
    {-12.5f, kSeaLevel, -26.5f},
}};
inline constexpr std::array<Vec3, 8> kAirplaneRoute{{
    {32.7f, 3.3f, 0.8f},
    {20.0f, 6.5f, -8.0f},
    {6.0f, 6.5f, -17.0f},
    {-8.0f, 7.0f, -19.0f},
    {-15.0f, 7.5f, -7.0f},
    {-7.0f, 9.5f, 6.0f},
    {9.0f, 9.5f, 9.0f},
    {25.0f, 6.0f, 9.0f},
}};

}  // namespace pluvenna::map
