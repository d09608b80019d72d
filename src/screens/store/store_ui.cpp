/*
 * Builds the store's rows once, then redraws them from the balance tables each time the panel
 * shows. Rows and table entries pair up by position: row 3 shows entry 3 of its tab's table. While
 * the panel is open, GameManager's second callback drives RefreshSecond, which touches only the ad
 * rows.
 */
#include "screens/store/store_ui.h"

#include <utility>

#include "core/game_manager.h"
#include "data/string_data.h"
#include "holders/data_manager.h"
#include "screens/rows.h"
#include "screens/store/store_rows.h"
#include "shell/badge_manager.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"
#include "world/pooling_data.h"

namespace pluvenna {

void StoreUi::Initialize() {
  click = false;
  // The exchange hands back the old flag, so rows, captions and the first tab are set up on the
  // first call only, while click is reset on each.
  if (std::exchange(initialize, true)) return;
  const StoreBalanceData& cash = DataManager::Instance->mStoreBalanceData;
  const PackageBalanceData& packages = DataManager::Instance->mPackageBalanceData;
  FillRows(mOrderList, cash.data.size(), PoolingData::STORE_LIST, *parent[kCashTab]);
  FillRows(mPackageList, packages.data.size(), PoolingData::STORE_PACKAGE_LIST, *parent[kPackageTab]);
  tabs.SetCaption(kPackageTab, Sprite(packages.Icon), packages.koName);
  tabs.SetCaption(kCashTab, Sprite(cash.Icon), cash.koName);
  tabs.Select(kPackageTab);
}

void StoreUi::Showing() {
  Refresh();
  GameManager::Instance->mSecondCallback.Subscribe(*this, &StoreUi::RefreshSecond);
}

void StoreUi::Hiding() { GameManager::Instance->mSecondCallback.Unsubscribe(*this); }

void StoreUi::Refresh() {
  const DataManager& data = *DataManager::Instance;
  titleText->SetText(StringData::STORE_TITLE);
  ClearBadge();
  for (int row = 0; row < std::ssize(mOrderList); ++row) {
    mOrderList[row]->Refresh(row, data.mStoreBalanceData.data[row]);
  }
  for (int row = 0; row < std::ssize(mPackageList); ++row) {
    mPackageList[row]->Refresh(row, data.mPackageBalanceData.data[row]);
  }
  // Draws the countdown at once, as the next second callback may be up to a second away.
  RefreshSecond(0);
}

void StoreUi::RefreshSecond(float /*timer*/) {
  for (StoreList* row : mOrderList) {
    if (DataManager::Instance->mStoreBalanceData.data[row->index].type != STORE_TYPE::ADS) continue;
    row->ShowAdCooldown(GameManager::Instance->mUserInfoData.cashAdsCooltime);
  }
}

void StoreUi::TabClick(int index) {
  if (index == tabs.tabIndex) return;
  PlayUiButtonSound();
  tabs.Select(index);
  // ClearBadge goes by tabs.tabIndex, so it follows Select. The other tab keeps its badge until it
  // is opened.
  ClearBadge();
}

void StoreUi::ClearBadge() const {
  BadgeManager::Instance->BadgeOff(tabs.tabIndex == kCashTab ? BADGE_KEY::STORE_CASH : BADGE_KEY::STORE_PACK);
}

}  // namespace pluvenna
