/*
 * Plays each ride of a full island in turn and follows its last seat from frame to frame until the
 * ride gives up its reservation.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "player/player.h"
#include "world/objects/building_ctrl.h"
#include "world/objects/rides_ctrl.h"

namespace pluvenna {
namespace {

// Riders leap between the ground and where their seat stands at rest, so a ride must end there.
TEST(Rides, EverySeatMovesWithoutJoltsAndIsBackInPlaceWhenTheRideEnds) {
  constexpr float kFastestStep = 0.15f;
  Player player({.startOnIsland = true, .fixture = "full"});
  GameManager& game = *GameManager::Instance;
  game.mTutorial = true;

  for (const auto& [key, ride] : game.mBuildingCtrl) {
    SCOPED_TRACE("ride " + key);
    const Node& seat = *ride->order.back().parent;
    const Vec3 rest = seat.Position();
    Vec3 last = rest;
    float travelled = 0;
    // Reserves one place by hand and keeps a reference to the count. Its return to 0 is the sign
    // that the ride has ended.
    int& reserved = game.mBuilding.data.at(key).useSlimeCount = 1;

    ride->rides->Play();
    EXPECT_TRUE(player.WaitUntil(
        [&] {
          // The exchange hands back the previous position while storing the current one, so this
          // is the distance covered since the last check.
          const float step = glm::distance(std::exchange(last, seat.Position()), seat.Position());
          EXPECT_LT(step, kFastestStep);
          travelled += step;
          return reserved == 0;
        },
        30));
    // A seat that never moved would pass the other checks, so it must have covered some distance.
    EXPECT_GT(travelled, 5);
    EXPECT_LT(glm::distance(seat.Position(), rest), 0.01f);
    player.Frame();
    EXPECT_EQ(ride->rides->anim->Current(), BUILDINGANIM::IDLE);
  }
}

}  // namespace
}  // namespace pluvenna
