/*
 * Draws a row for each ride and sends its purchase to the server. Draw stores whether the game is
 * online and lets the base row set poss; Click relies on both. A price in cash goes through
 * RidesBuyPop, any other is paid straight from the row, and both end in BuyRide. Its reply unveils
 * the ride on success, redraws the panel and then tells the caller that the answer is in.
 */
#include "screens/menu/rides_ui.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "screens/menu/price.h"
#include "screens/rows.h"
#include "services/security_manager.h"
#include "shell/badge_manager.h"
#include "shell/main_ui.h"
#include "shell/vell_text.h"
#include "world/camera/camera_controller.h"
#include "world/effects/effect_manager.h"
#include "world/objects/building_ctrl.h"
#include "world/pooling_data.h"

namespace pluvenna {
namespace {

const RidesData& Ride(int index) { return DataManager::Instance->mRidesData[index]; }

// A ride has a record only once its piece of the island is open.
bool IsBuilt(int index) {
  // Both must hold: an open site whose ride is not complete still counts as unbuilt, and its row
  // goes on to the conditions and the offer.
  return GameManager::Instance->mBuilding.data.contains(KeyOf(index)) &&
         SecurityManager::Instance->mSecurityData.buildComplete[index];
}

// Puts the ride up before the player's eyes.
void Unveil(int index) {
  GameManager& game = *GameManager::Instance;
  const std::string key = KeyOf(index);
  EffectManager::Instance->RidesCreateEffectShow(game.mBuildingCtrl.at(key)->GetNode().Position());
  game.BuildingBuy(index, key);
  PlayPurchaseSound();
  game.mMainUi->CloseMenu();
  CameraController& camera = *CameraController::Instance;
  camera.RidesCreateMove(index, key);
  if (camera.mMoveStop) camera.SlimeFocusEnd();
}

void BuyRide(const Tracked& buyer, int index, std::function<void()> answered) {
  RequestPurchase(buyer, ProcessType::RIDES, ActionType::UPGRADE, index, Price::Of(Ride(index)),
                  [index, answered = std::move(answered)](bool success) {
                    if (success) Unveil(index);
                    // Runs on failure too, so the rows are up to date before the caller is
                    // released.
                    GameManager::Instance->mRidesUi->Refresh();
                    answered();
                  });
}

}  // namespace

void RidesUi::Initialize() {
  FillRows(mOrderList, DataManager::Instance->mRidesData.size(), PoolingData::RIDES_LIST, *parent);
}

void RidesUi::Refresh() {
  BadgeManager::Instance->BadgeOff(BADGE_KEY::MENU_RIDES);
  for (int i = 0; i < std::ssize(mOrderList); ++i) mOrderList[i]->Draw(i);
}

void RidesList::Draw(int ride) {
  index = ride;
  internet = GameManager::Online();
  const RidesData& record = Ride(index);
  title->SetText(record.koName);
  icon->sprite = record.Icon;
  const bool unlocked = DrawConditions(record.condition);
  // A built ride has nothing left to sell, so its row shows the effect instead of the conditions.
  // Offline this test fails even for a built ride, and the row gets the offline face.
  if (internet && IsBuilt(index)) {
    MultiFormat(desc, record.desc, record.value);
    ShowDescription();
    return ShowPlain(StringData::COMPLETE);
  }

  ShowConditions();
  if (!internet) {
    ShowOffline();
  } else if (unlocked) {
    OfferPurchase(Price::Of(record));
  } else {
    ShowLocked();
  }
}

void RidesList::Click() {
  if (!internet || !poss || click) return;
  // The window guards its own presses, so click stays clear here. Once set it would stay set, as
  // only the reply to a purchase from the row resets it.
  if (Price::Of(Ride(index)).InCash()) return GameManager::Instance->mRidesBuyPop->Open(index);
  click = true;
  BuyRide(*this, index, [this] { click = false; });
}

void RidesBuyPop::Refresh() {
  const RidesData& record = Ride(index);
  ShowName(record.koName, record.Icon);
  ShowPurchase(Price::Of(record), record.colorDesc, record.value);
}

void RidesBuyPop::Buy(std::function<void()> answered) { BuyRide(*this, index, std::move(answered)); }

}  // namespace pluvenna
