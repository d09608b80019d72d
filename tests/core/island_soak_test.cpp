// The finished island left to itself, watched for slimes that get stuck, stray or go unpaid.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "base/enum_names.h"
#include "base/random.h"
#include "content/island/map.h"
#include "core/game_manager.h"
#include "core/slime_ctrl.h"
#include "engine/navigation/nav_surface.h"
#include "player/player.h"
#include "world/building_ctrl.h"

namespace pluvenna {
namespace {

// Frames as long as a slow machine's keep the hour short.
constexpr float kFrame = 0.1f;
// Long enough to cross the island, or to wait for a partner who does.
constexpr float kLongestStay = 120;
constexpr float kLongestStride = 0.6f;
constexpr float kGroundTolerance = 0.35f;

class Warden {
 public:
  void Watch(Player& player, float seconds) {
    for (; seconds > 0 && !testing::Test::HasFailure(); seconds -= kFrame) {
      player.GetGame().engine.Step(kFrame);
      for (const auto& [key, slime] : GameManager::Instance->mSlimeCtrl) Inspect(*slime);
      for (const auto& [key, ride] : GameManager::Instance->mBuildingCtrl) InspectSeats(*ride);
    }
  }

  void ExpectEverythingPaid() const {
    EXPECT_EQ(paidSlimes.size(), GameManager::Instance->mSlime.data.size());
    EXPECT_EQ(payingRides.size(), map::kRidePads.size());
    EXPECT_EQ(payingSpots.size(), map::kSpots.size());
  }

 private:
  struct Sighting {
    FSM state{};
    Vec3 destination{};
    std::optional<Vec3> position;
    float stay = 0;
    float actionTimer = kInfinity;
  };

  void Inspect(const SlimeCtrl& slime) {
    const SlimeData& record = slime.Record();
    const Vec3 at = slime.GetNode().Position();
    const auto describe = [&] {
      return fmt::format("slime {} in {} at ({}, {}, {})", record.index, EnumName(record.state), at.x, at.y,
                         at.z);
    };

    Sighting& last = sightings[record.index];
    const bool unchanged = last.state == record.state && last.destination == slime.destination;
    const float stay = unchanged ? last.stay + kFrame : 0;
    EXPECT_LT(stay, kLongestStay) << describe();
    // The rest between errands starts over at the moment of payment.
    if (record.actionTimer > last.actionTimer + 1) NotePayment(record);
    if (last.position && !IsRideStep(record.state) && !IsRideStep(last.state)) {
      EXPECT_LT(glm::distance(*last.position, at), kLongestStride) << describe();
    }
    last = {record.state, slime.destination, at, stay, record.actionTimer};

    EXPECT_GT(at.y, map::kSeaLevel) << describe();
    const bool aboard = IsRideStep(record.state) && record.state != FSM::BD_ENTRY_POINT;
    if (aboard || record.isJump) return;
    EXPECT_TRUE(NavSurface::CurrentMesh()->SamplePosition(at, kGroundTolerance)) << describe();
    EXPECT_EQ(slime.GetNode().Parent(), GameManager::Instance->mSlimeParent) << describe();
  }

  void NotePayment(const SlimeData& record) {
    paidSlimes.insert(record.index);
    if (record.moveType == MOVE_TYPE::BUILDING) {
      payingRides.insert(record.buildIndex);
    } else {
      payingSpots.emplace(record.actIndex, record.actSubIndex);
    }
  }

  static void InspectSeats(const BuildingCtrl& ride) {
    for (const BuildingOrder& seat : ride.order)
      EXPECT_LE(seat.parent->Children().size(), 1u) << ride.strIndex;
  }

  std::map<int, Sighting> sightings;
  std::set<int> paidSlimes, payingRides;
  std::set<std::pair<int, int>> payingSpots;
};

TEST(IslandSoak, InAnHourEveryRideAndSpotPaysAndNoSlimeStrays) {
  Player player({.startOnIsland = true, .fixture = "full"});
  Warden warden;
  warden.Watch(player, 3000);
  // The last ten minutes must do on their own, or a place could have jammed after paying once.
  Warden lateWarden;
  lateWarden.Watch(player, 600);
  warden.ExpectEverythingPaid();
  lateWarden.ExpectEverythingPaid();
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
  warden.ExpectEverythingPaid();
}

}  // namespace
}  // namespace pluvenna
