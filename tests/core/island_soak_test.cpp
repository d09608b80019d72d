// The finished island left to itself, watched for slimes that get stuck, stray or go unpaid.
#include <gtest/gtest.h>

#include "base/random.h"
#include "content/island/map.h"
#include "core/game_manager.h"
#include "player/player.h"
#include "player/warden.h"

namespace pluvenna {
namespace {

void ExpectEverythingPaid(const Warden& warden) {
  EXPECT_EQ(warden.paidSlimes.size(), GameManager::Instance->mSlime.data.size());
  EXPECT_EQ(warden.payingRides.size(), map::kRidePads.size());
  EXPECT_EQ(warden.payingSpots.size(), map::kSpots.size());
}

TEST(IslandSoak, InAnHourEveryRideAndSpotPaysAndNoSlimeStrays) {
  Player player({.startOnIsland = true, .fixture = "full"});
  Warden warden;
  warden.Watch(player, 3000);
  // The last ten minutes must do on their own, or a place could have jammed after paying once.
  Warden lateWarden;
  lateWarden.Watch(player, 600);
  ExpectEverythingPaid(warden);
  ExpectEverythingPaid(lateWarden);
}

TEST(IslandSoak, TheSameHoldsAfterRestoresAtRandomMoments) {
  Player player({.startOnIsland = true, .fixture = "full", .seed = 2});
  Random moments(7);
  for (int restore = 0; restore < 20; ++restore) {
    Warden().Watch(player, moments.Float(0, 60));
    player.Relaunch();
  }
  Warden warden;
  warden.Watch(player, 900);
  ExpectEverythingPaid(warden);
}

}  // namespace
}  // namespace pluvenna
