/*
 * Draws one row for each piece of the island and sells the next one. Refresh hands each row its
 * position, which Draw keeps as `index` and compares with the level reached. Click then works from
 * `index` and `poss` as the last Draw left them.
 */
#include "screens/menu/background_level_ui.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "platform/platform.h"
#include "screens/menu/price.h"
#include "screens/rows.h"
#include "shell/badge_manager.h"
#include "shell/main_ui.h"
#include "shell/vell_text.h"
#include "world/camera/camera_controller.h"
#include "world/pooling_data.h"

namespace pluvenna {

void BackgroundLevelUi::Initialize() {
  FillRows(mOrderList, DataManager::Instance->mBackgroundData.size(), PoolingData::BACKGROUND_LIST, *parent);
}

void BackgroundLevelUi::Refresh() {
  BadgeManager::Instance->BadgeOff(BADGE_KEY::MENU_BG);
  const int reached = GameManager::Instance->mUserInfoData.backgroundlevel;
  MultiFormat(backgroundTitle, "{0} : {1}", StringData::NOW,
              DataManager::Instance->mBackgroundData[reached].koName);
  for (int i = 0; i < std::ssize(mOrderList); ++i) mOrderList[i]->Draw(i);
}

void BackgroundLevelList::Draw(int level) {
  index = level;
  const std::vector<BackgroundData>& pieces = DataManager::Instance->mBackgroundData;
  const BackgroundData& piece = pieces[index];
  title->SetText(piece.koName);
  desc->SetText(piece.koDesc);
  icon->sprite = piece.Icon;

  // With level 2 reached, rows 0 to 2 are open, row 3 is for sale and the rows from 4 on are
  // locked.
  const int next = GameManager::Instance->mUserInfoData.backgroundlevel + 1;
  coverObj->SetActive(index >= next);
  if (index < next) {
    ShowPlain({});
  } else if (index == next) {
    // Only the hearts are given; the price's other fields keep their defaults, no cash and payment
    // in hearts.
    OfferPurchase({piece.goodsCount});
  } else {
    ShowLocked();
    MultiFormat(lockButtonText, "{0} {1}", pieces[index - 1].koName, StringData::NEED);
  }
}

void BackgroundLevelList::Click() {
  if (!poss) return;
  // A second press while the menu slides away would buy the piece after this one.
  poss = false;
  GameManager& game = *GameManager::Instance;
  Platform::Instance->analytics.LogEvent("bg create", KeyOf(index), 0);
  // The hub is not told which piece to open. This fits the row only because Draw leaves `poss`
  // true for none but the next piece.
  game.BackgroundLevelUp();
  game.mMainUi->CloseMenu();
  CameraController& camera = *CameraController::Instance;
  camera.BackgroundLevelUpMove();
  PlayLevelUpSound();
  if (camera.mMoveStop) camera.SlimeFocusEnd();
}

}  // namespace pluvenna
