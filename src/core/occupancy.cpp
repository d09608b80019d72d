/*
 * Tracks which slimes are bound for a ride or activity spot and which have arrived. Arrival moves
 * a slime from moveSlime to useSlime, while useSlimeCount holds the number of reserved seats. A
 * fully reserved ride steps its riders together once the last one is aboard, and its end steps
 * them again before the record is emptied.
 */
#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "holders/data_manager.h"
#include "world/objects/building_ctrl.h"
#include "world/objects/rides_ctrl.h"

namespace pluvenna {
namespace {

// A place is the record of a ride or of an activity spot.
template <class Place>
void Arrive(Place& place, const std::string& slimeKey) {
  place.useSlime.Add(slimeKey, true);
  place.moveSlime.erase(slimeKey);
}

template <class Place>
void Clear(Place& place) {
  place.moveSlime.clear();
  place.useSlime.clear();
  place.useSlimeCount = 0;
}

// Takes the riders by value, because a step can end the ride and empty its record.
void StepAll(Table<bool> riders) {
  for (const auto& [key, aboard] : riders) GameManager::Instance->mSlimeCtrl.at(key)->FsmActionQueue();
}

}  // namespace

void GameManager::ActivityIn(const std::string& slimeIndex, std::string_view index,
                             std::string_view subIndex) {
  Arrive(mActivityData.data.at(index).at(subIndex), slimeIndex);
}

void GameManager::ActivityOut(std::string_view index, std::string_view subIndex) {
  Clear(mActivityData.data.at(index).at(subIndex));
}

void GameManager::BuildingIn(const std::string& slimeIndex, std::string_view buildingIndex) {
  BuildingData& ride = mBuilding.data.at(buildingIndex);
  Arrive(ride, slimeIndex);
  // Both tests are needed: with 3 seats all reserved and 2 slimes aboard, no seat is free but 2 is
  // not 3, so the riders wait. The third arrival steps all three.
  if (FreeSeatCount(ride) == 0 && std::ssize(ride.useSlime) == ride.useSlimeCount) StepAll(ride.useSlime);
}

void GameManager::BuildingReady(const std::string& slimeIndex, std::string_view buildingIndex) {
  BuildingIn(slimeIndex, buildingIndex);
}

void GameManager::BuildingStart(std::string_view /*slimeIndex*/, std::string_view buildingIndex) {
  mBuildingCtrl.at(buildingIndex)->rides->Play();
}

void GameManager::BuildingOut(std::string_view buildingIndex) {
  BuildingData& ride = mBuilding.data.at(buildingIndex);
  // The riders must step before the record is cleared, or there would be nobody left to step.
  StepAll(ride.useSlime);
  Vacate(ride);
}

void GameManager::Vacate(BuildingData& ride) { Clear(ride); }

// The seat of a running ride stays reserved until the ride's end frees them all.
void GameManager::GiveUpPlace(const SlimeData& slime) {
  // This empties the whole spot, not just this slime's entry.
  if (IsActivityStep(slime.state)) ActivityOut(slime.actStrIndex, slime.actStrSubIndex);
  if (!IsRideStep(slime.state)) return;
  BuildingData& ride = mBuilding.data.at(slime.buildStrIndex);
  const bool inParty = ride.moveSlime.erase(slime.strIndex) || ride.useSlime.erase(slime.strIndex);
  // A slime found in neither table leaves the count alone, so a repeated call cannot free a second
  // seat.
  if (inParty && slime.state != FSM::BD_PARENT_START) --ride.useSlimeCount;
}

void GameManager::ActionEnd(std::string_view slimeIndex) {
  mSlime.data.at(slimeIndex).actionTimer = DataManager::Instance->mGlobalBlanceData.actionTimer;
}

int GameManager::FreeSeatCount(const BuildingData& ride) {
  return DataManager::Instance->mRidesData[ride.index].useSlimeCount - ride.useSlimeCount;
}

bool GameManager::SeatIsTaken(const BuildingData& ride, int seat) const {
  for (const Table<bool>* party : {&ride.moveSlime, &ride.useSlime}) {
    for (const auto& [key, member] : *party) {
      if (mSlime.data.at(key).buildingOrder == seat) return true;
    }
  }
  return false;
}

// Gives the lowest number no party member holds: with 0 and 2 taken, it is 1. The ride's capacity
// is not checked here.
int GameManager::FreeSeat(const BuildingData& ride) const {
  int seat = 0;
  while (SeatIsTaken(ride, seat)) ++seat;
  return seat;
}

}  // namespace pluvenna
