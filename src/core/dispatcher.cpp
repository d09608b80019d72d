#include "core/dispatcher.h"

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "data/reward_balance.h"
#include "data/shuffle.h"
#include "services/security_manager.h"
#include "shell/top_ui.h"
#include "world/objects/building_ctrl.h"

namespace pluvenna {
namespace {

// A ride counts down once a pass, and an activity once for each of its spots.
constexpr int kNewRideCountdown = 20;
constexpr int kNewActivityCountdown = 6;

// Starts the countdown of `key` if it has none, or else lowers it. True when it was over already.
bool CountDown(Table<int>& countdowns, const std::string& key, int start) {
  if (countdowns.Add(key, start)) return false;
  int& left = countdowns.at(key);
  if (left <= 0) return true;
  --left;
  return false;
}

}  // namespace

Dispatcher::Dispatcher(GameManager& game) : game(game) {
  for (const auto& [key, ride] : game.mBuilding.data) ridesCheck[key] = 0;
  for (const auto& [key, spots] : game.mActivityData.data) activityCheck[key] = 0;
}

void Dispatcher::RunNextPass() {
  if (std::exchange(ridesAreNext, !ridesAreNext)) {
    RidesPass();
  } else {
    ActivityPass();
  }
}

Dispatcher::Keys Dispatcher::ShuffledRestedSlimes() const {
  Keys keys;
  for (const auto& [key, slime] : game.mSlime.data) {
    if (IsWandering(slime.state) && slime.actionTimer <= 0) keys.push_back(key);
  }
  SlimeUtility::ShuffleArray(keys);
  return keys;
}

bool Dispatcher::RideIsOpen(const std::string& key, const BuildingData& ride) {
  if (!SecurityManager::Instance->mSecurityData.buildComplete[ride.index]) {
    if (int* left = ridesCheck.Find(key)) *left = kNewRideCountdown;
    return false;
  }
  // When the reply to a purchase is lost, a later one reports the ride built with nobody there to raise it.
  BuildingCtrl& building = *game.mBuildingCtrl.at(key);
  if (!building.GetNode().ActiveSelf()) building.Show();
  return CountDown(ridesCheck, key, kNewRideCountdown);
}

// In a random order, except that a ride whose riders are waiting for company comes first.
Dispatcher::Keys Dispatcher::RidesWithRoom() {
  Keys keys;
  for (const auto& [key, ride] : game.mBuilding.data) {
    if (RideIsOpen(key, ride) && GameManager::FreeSeatCount(ride) > 0) keys.push_back(key);
  }
  SlimeUtility::ShuffleArray(keys);
  std::stable_partition(keys.begin(), keys.end(), [&](const std::string& key) {
    return game.mBuilding.data.at(key).useSlimeCount > 0;
  });
  return keys;
}

// Riders go in pairs, and singly only to a last free seat.
void Dispatcher::RidesPass() {
  constexpr int kPair = 2;
  const Keys rides = RidesWithRoom();
  const Keys slimes = ShuffledRestedSlimes();
  auto next = slimes.begin();
  for (const std::string& rideKey : rides) {
    const BuildingData& ride = game.mBuilding.data.at(rideKey);
    const int party = std::min(GameManager::FreeSeatCount(ride), kPair);
    if (slimes.end() - next < party) continue;
    for (const auto end = next + party; next != end; ++next) {
      SlimeCtrl& slime = *game.mSlimeCtrl.at(*next);
      slime.MoveBuilding(rideKey);
      game.mTopUi->Chat(CHAT_TYPE::SLIME_RIDES, slime.mIndex, ride.index);
    }
    ++game.mUserInfoData.slimeRidesCount;
    game.AcheiveDayPlus(GameManager::GetArchDayIndex(ARCH_TYPE::SLIME_RIDES), 1);
  }
}

// The keys of the free spots, by the key of their activity.
Table<Dispatcher::Keys> Dispatcher::FreeSpots() {
  Table<Keys> free;
  for (const auto& [activityKey, spots] : game.mActivityData.data) {
    for (const auto& [spotKey, spot] : spots) {
      const bool open = CountDown(activityCheck, activityKey, kNewActivityCountdown);
      if (open && spot.useSlimeCount <= 0) free[activityKey].push_back(spotKey);
    }
  }
  return free;
}

// A pass counts as one round of activities, however many slimes it sends.
void Dispatcher::ActivityPass() {
  const Table<Keys> free = DictionaryExtensions::Shuffle(FreeSpots());
  const Keys slimes = ShuffledRestedSlimes();
  if (free.empty() || slimes.empty()) return;

  auto next = slimes.begin();
  for (const auto& [activityKey, spotKeys] : free) {
    for (const std::string& spotKey : spotKeys) {
      if (next == slimes.end()) break;
      SlimeCtrl& slime = *game.mSlimeCtrl.at(*next++);
      slime.MoveActivity(activityKey, spotKey);
      game.mTopUi->Chat(CHAT_TYPE::SLIME_ACTION, slime.mIndex, activityKey, spotKey);
    }
  }
  game.AcheiveDayPlus(GameManager::GetArchDayIndex(ARCH_TYPE::SLIME_ACTION), 1);
  ++game.mUserInfoData.slimeActionCount;
}

}  // namespace pluvenna
