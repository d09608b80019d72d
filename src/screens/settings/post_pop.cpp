/*
 * Asks the server for the mail, draws one pooled row per letter, and collects rewards singly or
 * all at once. Both kinds of receipt end in PostPop::Received, which reports the cash and redraws
 * the list from the reply. The list request and the receive-all button share the window's click
 * flag, so neither starts while the other waits for its answer; each row has a flag of its own.
 */
#include "screens/settings/post_pop.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "protocol/replies.h"
#include "protocol/reply_list.h"
#include "screens/rows.h"
#include "services/security_manager.h"
#include "shell/badge_manager.h"
#include "shell/language_manager.h"
#include "shell/main_ui.h"
#include "shell/notice_pop.h"
#include "shell/result_pop.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"
#include "world/pooling_data.h"

namespace pluvenna {
namespace {

// The title and the description in the player's language.
std::pair<std::string_view, std::string_view> Wording(const PostInfoItemArray& item) {
  // A language without a case of its own gets the Korean wording.
  switch (LanguageManager::Get().curruntLanguage) {
    case LANGUAGE::ENGLISH: return {item.enTitle, item.enDesc};
    case LANGUAGE::JAPAN: return {item.jpTitle, item.jpDesc};
    case LANGUAGE::CHINA: return {item.chTitle, item.chDesc};
    default: return {item.koTitle, item.koDesc};
  }
}

// A newer server may send kinds that this game does not know.
Sprite KindIcon(int type) {
  const std::vector<PostBalanceInfoData>& kinds = DataManager::Instance->mPostBalanceData.data;
  // Kind 0 stands in for a number outside the table: with five kinds, both 7 and -1 give its icon.
  // The table must therefore hold at least one row.
  return kinds[type >= 0 && type < std::ssize(kinds) ? type : 0].Icon;
}

}  // namespace

void PostList::Draw(const PostInfoItemArray& item) {
  // These numbers arrive as text, and one that can't be parsed counts as 0.
  postIndex = ParseNumber(item.idx).value_or(0);
  type = ParseNumber(item.type).value_or(0);
  rewardCount = ParseNumber(item.count).value_or(0);
  icon->sprite = KindIcon(type);
  const auto [heading, text] = Wording(item);
  title->SetText(heading);
  desc->SetText(text);
  normalValue->SetText(AmountText(rewardCount));
}

int PostList::Cash() const { return type == kCashMailType ? rewardCount : 0; }

void PostList::Click() {
  // The exchange sets the flag and returns its old value, so a second press before the reply is
  // dropped.
  if (std::exchange(click, true)) return;
  PlayUiButtonSound();
  // By the time of the reply, another receipt may have moved a different letter into this row.
  const auto answered = [this, cash = Cash()](bool success, const std::string& mailLeft) {
    // Cleared after a failure too, so that the player can try again.
    click = false;
    success ? GameManager::Instance->mPostPop->Received(cash, mailLeft) : ShowNetworkError();
  };
  SecurityManager::Instance->Request(ProcessType::POST, ActionType::POST_RECEIVE, postIndex, 0,
                                     Owned(*this, answered));
}

void PostPop::Refresh() {
  if (std::exchange(click, true)) return;
  emptyText->SetText(StringData::POST_EMPTY);
  GameManager::Instance->PostRequest([this](bool success, const std::vector<PostInfoItemArray>& mail) {
    click = false;
    if (success) return UiUpdate(mail);
    ShowNetworkError();
    Hide();
  });
}

void PostPop::UiUpdate(const std::vector<PostInfoItemArray>& data) {
  // Rows are reused by position, so each one is drawn again below even when the count has not
  // changed.
  FillRows(mOrderList, data.size(), PoolingData::POST_LIST, *parent);
  // AllReceive later reports this sum. Cash letters of 100 and 50 beside a letter of another kind
  // make 150.
  totalCashCount = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    mOrderList[i]->Draw(data[i]);
    totalCashCount += mOrderList[i]->Cash();
  }
  allReceivePoss = !data.empty();
  allReceiveButton->sprite =
      allReceivePoss ? ImageManager::Instance->redButton : ImageManager::Instance->offButton;
  allReceiveText->SetText(StringData::REWARD_GET_ALL);
  emptyObj->SetActive(data.empty());
}

void PostPop::AllReceive() {
  if (!allReceivePoss || std::exchange(click, true)) return;
  PlayUiButtonSound();
  const auto answered = [this](bool success, const std::string& mailLeft) {
    click = false;
    success ? Received(totalCashCount, mailLeft) : ShowNetworkError();
  };
  SecurityManager::Instance->Request(ProcessType::POST, ActionType::POST_TOTAL_RECEIVE, 0, 0,
                                     Owned(*this, answered));
}

void PostPop::Received(std::int64_t cash, const std::string& mailLeft) {
  if (SecurityManager::Instance->mGameInfoData.postCount <= 0) {
    BadgeManager::Instance->BadgeOff(BADGE_KEY::SETTING_POST);
  }
  // A letter of another kind brings 0 here and so opens no result window.
  if (cash > 0) ShowResult(StringData::GET_CASH, {RewardLine(StringData::CASH, cash)});
  UiUpdate(ReadReplyList<PostInfoItemArray>(mailLeft));
  GameManager::Instance->mMainUi->UiUpdate();
}

}  // namespace pluvenna
