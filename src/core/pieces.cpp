/*
 * Checks the island's pieces at start-up and registers the rides and activity spots on those the
 * player has reached. SetUpPieces groups the wander markers by area, checks every piece, hides the
 * ones above the player's level, and then registers and shows the rest. BulidingSetting handles
 * one piece at a time, so a newly bought level can be registered in the same way later on.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "core/game_manager.h"
#include "core/random_position_group.h"
#include "holders/data_manager.h"
#include "services/security_manager.h"
#include "world/objects/activity_ctrl.h"
#include "world/objects/background_ctrl.h"
#include "world/objects/building_ctrl.h"

namespace pluvenna {
namespace {

// A fault in a piece shows at start-up, and not hours later when it is bought.
void Check(const BackgroundCtrl& piece, bool hasWanderPoints) {
  // Piece 0 is there from the beginning and needs only wander points. The effect and the overlay
  // are required from piece 1 upwards.
  const bool rises = piece.index > 0;
  if (!hasWanderPoints || (rises && (!piece.effect || !piece.bg))) {
    throw std::invalid_argument(
        fmt::format("Piece {} needs wander points, an effect and an overlay.", piece.index));
  }
  for (const BuildingCtrl* ride : piece.building) {
    ride->CheckStepLists(DataManager::Instance->mRidesData.at(ride->index).useSlimeCount);
  }
  for (const ActivityCtrl* spot : piece.activity) spot->CheckThresholds();
}

std::vector<std::vector<RandomMapData>> WanderPointsByArea(const RandomPositionGroup& randomMap) {
  std::vector<std::vector<RandomMapData>> areas(kBackgroundCount);
  int index = 0;
  for (const RandomGroupCtrl* marker : randomMap.randomGroup) {
    // The running index counts across all areas, so it is unique on the island but is not a
    // position within its own area's list. The area's number is used unchecked as a subscript and
    // must be below kBackgroundCount.
    areas[static_cast<std::size_t>(marker->area)].push_back(
        {index++, marker->area, marker->GetNode().Position()});
  }
  return areas;
}

}  // namespace

void GameManager::SetUpPieces() {
  // This has to come first, because the check below looks up each piece's wander points by its
  // index.
  mRandomPosition = WanderPointsByArea(*FindObjType<RandomPositionGroup>());
  for (BackgroundCtrl* piece : mBackgroundCtrl) {
    Check(*piece, !mRandomPosition[piece->index].empty());
    if (piece->index > mUserInfoData.backgroundlevel) piece->Hide();
  }
  // Levels count from 0 and the current one is included: at level 2, pieces 0, 1 and 2 are
  // registered.
  for (int level = 0; level <= mUserInfoData.backgroundlevel; ++level) BulidingSetting(level);
  BackgroundChange();
}

void GameManager::BulidingSetting(int index) {
  const BackgroundCtrl& piece = *mBackgroundCtrl[index];
  for (BuildingCtrl* ride : piece.building) {
    const std::string key = KeyOf(ride->index);
    mBuildingCtrl[key] = ride;
    mBuilding.data.Add(key, {.index = ride->index, .buildIndex = ride->index, .openBgIndex = ride->index});
    // Saved riders claim their seats again as they are placed.
    Vacate(mBuilding.data.at(key));
    // A ride that is not built yet is registered all the same, and only its node is switched off.
    ride->GetNode().SetActive(SecurityManager::Instance->mSecurityData.buildComplete[ride->index]);
  }
  for (ActivityCtrl* spot : piece.activity) {
    const AdminActivityData& entry = DataManager::Instance->mAdminActivityData.at(index).at(spot->subIndex);
    const std::string activityKey = KeyOf(spot->index);
    // The outer key comes from the spot in the scene, but the inner one from the balance data,
    // which is looked up by piece and then by the spot's subIndex. Both maps below must use the
    // same pair of keys.
    const std::string spotKey = KeyOf(entry.subIndex);
    mActivityCtrl[activityKey][spotKey] = spot;
    mActivityData.data[activityKey].Add(spotKey, {.index = entry.index, .subIndex = entry.subIndex});
  }
}

void GameManager::BackgroundChange() {
  for (int level = 0; level <= mUserInfoData.backgroundlevel; ++level) mBackgroundCtrl[level]->Show();
}

}  // namespace pluvenna
