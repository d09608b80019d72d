/*
 * Builds and redraws the skill strip and the rows under it, and swaps the strip for a retry notice
 * while the game is offline. Showing draws everything once and then subscribes RefreshSecond,
 * which updates the cooldowns, the notice and the upgrade rows' ad buttons until Hiding
 * unsubscribes it. A full Refresh follows when the connection comes back, whether by itself or
 * through the retry button.
 */
#include "screens/menu/skill_ui.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "holders/data_manager.h"
#include "screens/menu/skill_button_list.h"
#include "screens/menu/skill_level_list.h"
#include "screens/menu/upgrade_level_list.h"
#include "screens/rows.h"
#include "shell/badge_manager.h"
#include "shell/vell_text.h"
#include "world/pooling_data.h"

namespace pluvenna {

void SkillUi::Initialize() {
  initialize = true;
  const DataManager& data = *DataManager::Instance;
  FillRows(mSkillList, data.mSkillBalanceData.size(), PoolingData::SKILL_BUTTON_LIST, *buttonParent);
  FillRows(mOrderList, data.mSkillBalanceData.size(), PoolingData::SKILL_LEVEL_LIST, *parent);
  FillRows(mUpgradeList, data.mUpgradeBlanceData.size(), PoolingData::UPGRADE_LEVEL_LIST, *parent);
}

void SkillUi::Showing() {
  Refresh();
  GameManager::Instance->mSecondCallback.Subscribe(*this, &SkillUi::RefreshSecond);
}

void SkillUi::Hiding() { GameManager::Instance->mSecondCallback.Unsubscribe(*this); }

void SkillUi::Refresh() {
  BadgeManager::Instance->BadgeOff(BADGE_KEY::MENU_SKILL);
  // Both lists are built from the same skill records, so one index serves both.
  for (int i = 0; i < std::ssize(mSkillList); ++i) {
    mSkillList[i]->Draw(i);
    mOrderList[i]->Draw(i);
  }
  for (int i = 0; i < std::ssize(mUpgradeList); ++i) mUpgradeList[i]->Draw(i);
}

void SkillUi::RefreshSecond(float /*timer*/) {
  const bool online = GameManager::Online();
  // The rows were drawn offline, and would stay dead after the silent check that follows a pause.
  if (online && internetObj->ActiveSelf()) Refresh();
  // This must come after the test above, which reads the notice's last state to tell that the
  // connection has just come back.
  internetObj->SetActive(!online);
  if (!online) {
    internetText->SetText(StringData::INTERNET_RECONNECT);
    internetButtonText->SetText(StringData::RE_TRY);
  }
  for (SkillButtonList* skill : mSkillList) {
    skill->GetNode().SetActive(online);
    if (online) skill->DrawCooldown();
  }
  for (UpgradeLevelList* row : mUpgradeList) row->DrawAdButton();
}

void SkillUi::InternetReConnect() {
  if (reConnectClick) return;
  reConnectClick = true;
  GameManager::Instance->ServerConnCheckLoading(Owned(*this, [this](bool success) {
    // Cleared on failure too, or a failed try would leave the retry button dead.
    reConnectClick = false;
    if (success) Refresh();
  }));
}

}  // namespace pluvenna
