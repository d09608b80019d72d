/*
 * Runs the window of the achievements screen: it builds the rows, redraws them, and sends claims.
 * Initialize makes one row for each balance record, and Showing redraws everything and starts the
 * countdown, which Hiding stops. Refresh clears the sums, lets the rows add to them, then draws
 * the footers that TotalReward and TotalDayReward obey. Claims of single rows and of whole tabs
 * meet in RequestClaim, and their replies end in ShowClaimResult, which starts a Refresh from the
 * account.
 */
#include "screens/rewards/arch_ui.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/slime_utility.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "platform/platform.h"
#include "protocol/request_bodies.h"
#include "screens/rewards/arch_list.h"
#include "screens/rows.h"
#include "services/security_manager.h"
#include "services/server_request.h"
#include "shell/badge_manager.h"
#include "shell/main_ui.h"
#include "shell/notice_pop.h"
#include "shell/result_pop.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"
#include "world/pooling_data.h"

namespace pluvenna {
namespace {

void BuildRows(std::vector<ArchList*>& rows, ArchList::Type type, std::size_t count, Node& parent) {
  FillRows(rows, count, PoolingData::ARCH_LIST, parent);
  // A row's position is also its record's index and its key in claims, so the rows must keep this
  // order.
  for (int i = 0; i < std::ssize(rows); ++i) rows[i]->Assign(type, i);
}

const Sprite& FooterFace(bool claimable) {
  return claimable ? ImageManager::Instance->greenButton : ImageManager::Instance->offButton;
}

}  // namespace

void ArchUi::Initialize() {
  click = false;
  // `exchange` returns the old flag, so the rows are built on the first call and later calls just
  // clear `click`.
  if (std::exchange(initialize, true)) return;
  const DataManager& data = *DataManager::Instance;
  BuildRows(mOrderList, ArchList::Type::Total, data.mArchBalanceData.size(), *parent[kTotalTab]);
  BuildRows(mDayList, ArchList::Type::Daily, data.mArchDayBalanceData.size(), *parent[kDailyTab]);
  tabs.SetCaption(kTotalTab, ImageManager::Instance->archIcon, StringData::ARCH_TARGET);
  tabs.SetCaption(kDailyTab, ImageManager::Instance->arch2Icon, StringData::ARCH_DAY);
  tabs.Select(kTotalTab);
}

void ArchUi::Showing() {
  Refresh();
  RefreshSecond(0);
  GameManager::Instance->mSecondCallback.Subscribe(*this, &ArchUi::RefreshSecond);
}

void ArchUi::Hiding() { GameManager::Instance->mSecondCallback.Unsubscribe(*this); }

void ArchUi::RefreshSecond(float /*timer*/) {
  const DateTime now = SecurityManager::Instance->mGameInfoData.serverTime;
  // Midnight of the server's day decides, not the device's clock: at 21:30:00 the text says
  // 02:30:00.
  const TimeSpan left = now.Date().AddDays(1) - now;
  SingleFormat(totalDayResetTime, StringData::RESET_TIME_DESC,
               Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds()));
}

void ArchUi::ClearTabBadge() const {
  BadgeManager::Instance->BadgeOff(tabs.tabIndex == kTotalTab ? BADGE_KEY::ARCH_ACHIEVE
                                                              : BADGE_KEY::ARCH_DAY);
}

void ArchUi::TabClick(int index) {
  if (index == tabs.tabIndex) return;
  PlayUiButtonSound();
  tabs.Select(index);
  ClearTabBadge();
}

void ArchUi::Refresh() {
  titleText->SetText(StringData::ARCH_TITLE);
  ClearTabBadge();

  totalLevel.assign(mOrderList.size(), 0);
  totalCheck.assign(mOrderList.size(), false);
  // Without this reset each redraw would add the same levels to the sum again.
  totalCash = 0;
  for (int i = 0; i < std::ssize(mOrderList); ++i) DrawAchievement(i);
  for (ArchList* row : mDayList) DrawMission(*row);
  DrawTotalFooter();
  DrawDailyFooter();
}

void ArchUi::DrawTotalFooter() {
  // One row in doubt switches the footer off, though the sum stays in view.
  totalPoss =
      std::find(totalCheck.begin(), totalCheck.end(), true) != totalCheck.end() && !InDoubt(kTotalTab);
  totalReward->SetText(AmountText(totalCash));
  totalRewardTitle->SetText(StringData::REWARD_POSS_CASH);
  totalRewardButton->SetText(StringData::REWARD_GET_ALL);
  totalButtonImage->sprite = FooterFace(totalPoss);
}

void ArchUi::DrawDailyFooter() {
  const bool finished = SecurityManager::Instance->mSecurityData.achieveDaySuccess;
  const int missions = std::ssize(mDayList);
  int claimed = 0;
  // Once the final reward is paid, all missions count as claimed, whatever their own entries say.
  for (int i = 0; i < missions; ++i) claimed += finished || MissionClaimed(i);

  totalDayPoss = !finished && claimed == missions && !InDoubt(kDailyTab);
  MultiFormat(totalDayTitle, "{0} {1}/{2}", StringData::MISSION_COMPLETE_REWARD, claimed, missions);
  totalDayReward->SetText(AmountText(DataManager::Instance->mArchDayFinishData.Reward()));
  totalDayRewardTitle->SetText(StringData::REWARD_POSS_CASH);
  totalDayRewardButton->SetText(finished ? StringData::COMPLETE : StringData::REWARD_GET_ALL);
  totalDayButtonImage->sprite = FooterFace(totalDayPoss);
}

bool ArchUi::AnyClaimPending() const {
  return bulkClaimPending ||
         std::any_of(mOrderList.begin(), mOrderList.end(), std::mem_fn(&ArchList::Claiming));
}

bool ArchUi::InDoubt(Tab tab) const {
  const std::vector<ArchList*>& rows = tab == kTotalTab ? mOrderList : mDayList;
  return std::any_of(rows.begin(), rows.end(), std::mem_fn(&ArchList::InDoubt));
}

void ArchUi::TotalReward() {
  // DrawTotalFooter clears totalPoss while a claim is in doubt, so testing that first would end
  // the click without asking for the account.
  if (InDoubt(kTotalTab)) return GameManager::Instance->ServerConnCheck({});
  // A row's claim under way blocks this one, which would ask for the same level a second time.
  if (!totalPoss || AnyClaimPending()) return;
  SecurityAchieveData body;
  for (int i = 0; i < std::ssize(mOrderList); ++i) {
    body.achieve.Add(KeyOf(i), totalLevel[i]);
    // Here `cash` is the reward of one level. A row with 2 levels at 10 cash sends 2 and 10, while
    // its 20 are in totalCash.
    body.cash.Add(KeyOf(i), mOrderList[i]->Record().Reward());
  }
  ClaimInBulk(ActionType::TOTAL_REWARD, totalCash,
              SlimeUtility::ConvertDataString(SecurityAchieveData::kTypeName, body), "acheive reward all");
}

void ArchUi::TotalDayReward() {
  if (InDoubt(kDailyTab)) return GameManager::Instance->ServerConnCheck({});
  if (!totalDayPoss || AnyClaimPending()) return;
  ClaimInBulk(ActionType::DAY_REWARD_FINISH, DataManager::Instance->mArchDayFinishData.Reward(), "",
              "acheiveDay reward all");
}

void ArchUi::ClaimInBulk(const char* action, int cash, std::string body, std::string event) {
  bulkClaimPending = true;
  RequestClaim(*this, action, 0, cash, std::move(body), [this, cash, event = std::move(event)](bool success) {
    bulkClaimPending = click = false;
    Platform::Instance->analytics.LogEvent(success ? event : event + " error");
    ShowClaimResult(success, cash);
  });
}

void RequestClaim(const Tracked& owner, const char* action, int index, int cash, std::string body,
                  std::function<void(bool)> answered) {
  GameManager& game = *GameManager::Instance;
  // Held before sending, so no reply can reach SettleClaim ahead of it.
  game.HoldClaim(action, index);
  // The claim is settled even when the window has gone, for it belongs to the island.
  auto settle = [action, index, tell = Owned(owner, std::move(answered))](ReplyStatus status) mutable {
    // Settled before `tell`, because the redraw it starts asks InDoubt and must see the new state.
    GameManager::Instance->SettleClaim(action, index, status);
    tell(status == ReplyStatus::Success);
  };
  // Two owners are nested: `tell` depends on the window or row, while settling depends on the hub,
  // so the outer part still runs when the inner one's owner has gone.
  SecurityManager::StatusCallback callback = Owned(game, std::move(settle));
  SecurityManager& security = *SecurityManager::Instance;
  if (body.empty()) return security.Request(ProcessType::ACHIEVE, action, index, cash, std::move(callback));
  security.Request(ProcessType::ACHIEVE, action, index, cash, std::move(body), std::move(callback));
}

void ArchUi::ShowClaimResult(bool success, int cash) {
  // A failure redraws too, so the buttons follow a claim that is now in doubt.
  Refresh();
  if (!success) return ShowNetworkError();
  ShowResult(StringData::GET_CASH, {RewardLine(StringData::CASH, cash)});
  GameManager::Instance->mMainUi->UiUpdate();
}

}  // namespace pluvenna
