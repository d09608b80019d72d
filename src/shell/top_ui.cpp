/*
 * Opens the big windows from the top bar and posts the island's events to the feed. A Chat call
 * takes the next row in a ring, then fills and shows it if the type has a line there. The callback
 * subscribed in Start advances all the rows together. ArchShow may have to ask the server first,
 * and then the reply opens the window or a notice.
 */
#include "shell/top_ui.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "screens/album/collection_ui.h"
#include "screens/rewards/arch_ui.h"
#include "screens/settings/setting_pop.h"
#include "screens/store/store_ui.h"
#include "services/security_manager.h"
#include "shell/chat_list.h"
#include "shell/main_ui.h"
#include "shell/notice_pop.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"

namespace pluvenna {
namespace {

void OpenFromTopBar(PanelBehaviour& window) {
  // Does nothing when the menu is closed, so each button can call it without a check.
  GameManager::Instance->mMainUi->CloseMenu();
  window.Open();
  PlayUiButtonSound();
}

template <class... Names>
void Post(ChatList& row, const Sprite& icon, std::string_view format, const Names&... names) {
  MultiFormat(row.desc, format, names...);
  row.icon->sprite = icon;
  row.Show();
}

}  // namespace

void TopUi::Start() { GameManager::Instance->mSecondCallback.Subscribe(*this, &TopUi::ChatRefresh); }

void TopUi::CollectionShow() { OpenFromTopBar(*GameManager::Instance->mCollectionUi); }
void TopUi::StoreShow() { OpenFromTopBar(*GameManager::Instance->mStoreUi); }
void TopUi::SettingShow() { OpenFromTopBar(*GameManager::Instance->mSettingPop); }
void TopUi::ArchResultShow() { OpenFromTopBar(*GameManager::Instance->mArchUi); }

void TopUi::ArchShow() {
  if (archShowCheck) return;
  SecurityManager& security = *SecurityManager::Instance;
  // The records already bear the server's present date, so the window opens without a request.
  if (security.mGameInfoData.serverTime.Date() == security.mSecurityData.achieveDayTime) {
    return ArchResultShow();
  }

  // Holds off further presses until the reply comes. The reply clears it on failure too, so the
  // player can try again.
  archShowCheck = true;
  const auto answered = [this](bool success) {
    archShowCheck = false;
    if (!success) return ShowNetworkError();
    ArchResultShow();
  };
  security.Request(ProcessType::ACHIEVE, ActionType::REQUEST, 0, 0, Owned(*this, answered));
}

void TopUi::ShowOnlineObjects(bool online) {
  internetShow = online;
  for (Node* object : topObj) object->SetActive(online);
}

void TopUi::Chat(CHAT_TYPE type, int index, int targetIndex) {
  const DataManager& data = *DataManager::Instance;
  const ImageManager& images = *ImageManager::Instance;
  ChatList& row = NextRow();
  switch (type) {
    case CHAT_TYPE::SLIME_HEART:
      return Post(row, images.chatHeart, StringData::CHAT_SLIME_HEART, data.mSlimeData[index].koName);
    case CHAT_TYPE::SLIME_RIDES:
      // The one type here that reads targetIndex.
      return Post(row, images.chatRides, StringData::CHAT_SLIME_RIDES, data.mSlimeData[index].koName,
                  data.mRidesData[targetIndex].koName);
    case CHAT_TYPE::SKILL_COOLTIME:
      return Post(row, images.chatSkill, StringData::CHAT_SKILL_COOLTIME,
                  data.mSkillBalanceData[index].koName);
    case CHAT_TYPE::UPGRADE_ADS:
      return Post(row, images.chatAds, StringData::CHAT_UPGRADE_ADS, data.mUpgradeBlanceData[index].koName);
    // Ignores both indexes and names the first store entry.
    case CHAT_TYPE::CASH_ADS:
      return Post(row, images.chatAds, StringData::CHAT_CASH_ADS, data.mStoreBalanceData.data.front().koName);
    // SLIME_ACTION ends here as well: its line needs the action's names, which only the other
    // overload takes.
    default: return;
  }
}

void TopUi::Chat(CHAT_TYPE type, int index, std::string_view actIndex, std::string_view actSubIndex) {
  ChatList& row = NextRow();
  if (type != CHAT_TYPE::SLIME_ACTION) return;
  Post(row, ImageManager::Instance->chatAction, StringData::CHAT_SLIME_ACTION,
       DataManager::Instance->mSlimeData[index].koName, GameManager::GetActionName(actIndex, actSubIndex));
}

ChatList& TopUi::NextRow() {
  // The exchange hands back the present index and stores the next: with 4 rows, row 3 is used and
  // 0 follows. The list must not be empty, or the remainder would divide by zero.
  return *mChatList[std::exchange(chatIndex, (chatIndex + 1) % mChatList.size())];
}

void TopUi::ChatRefresh(float time) {
  for (ChatList* row : mChatList) row->Advance(time);
}

void TopUi::ChatHideAll() {
  for (ChatList* row : mChatList) row->ForceHide();
}

}  // namespace pluvenna
