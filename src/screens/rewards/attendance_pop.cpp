/*
 * Draws the attendance days and sends the claim of the one that is due. Refresh works out every
 * day's state from the account and the server's date, and Draw turns it into the button, the texts
 * and `poss`, which gates Click. A paid claim updates its own row; a failed one redraws them all.
 * Closing the window opens those that are waiting behind it.
 */
#include "screens/rewards/attendance_pop.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "screens/rewards/away_pop.h"
#include "screens/rewards/pre_reward_pop.h"
#include "screens/rows.h"
#include "services/security_manager.h"
#include "shell/main_ui.h"
#include "shell/notice_pop.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"
#include "world/pooling_data.h"

namespace pluvenna {
namespace {

const std::vector<AttendanceInfoData>& Days() { return DataManager::Instance->mAttendanceBalanceData.data; }

AttendanceList::State StateOf(int day) {
  using enum AttendanceList::State;
  const SecurityManager& security = *SecurityManager::Instance;
  const SecurityData& account = security.mSecurityData;
  if (day < account.attendanceIndex) return Taken;
  const bool claimedToday = security.mGameInfoData.serverTime.Date() == account.attendanceTime;
  // With attendanceIndex 2, days 0 and 1 are taken and 3 onward wait. Day 2 can be claimed, unless
  // attendanceTime is the server's current date; then it waits for the next one.
  return day == account.attendanceIndex && !claimedToday ? Claimable : Waiting;
}

}  // namespace

void AttendanceList::Draw(int day, State state) {
  const AttendanceInfoData& record = Days()[day];
  index = day;
  title->SetText(record.koName);
  desc->SetText(record.koDesc);
  icon->sprite = record.Icon;
  bg->color = record.bgColor;
  glow->color = record.glowColor;

  const bool taken = state == State::Taken;
  poss = state == State::Claimable;
  button->sprite = poss ? ImageManager::Instance->redButton : ImageManager::Instance->offTwoButton;
  buttonText->SetText(taken ? StringData::COMPLETE : StringData::RECEIVE);
  recieveButtonObj->SetActive(!taken);
  completeObj->SetActive(taken);
}

void AttendanceList::Click() {
  // `poss` is tested first, so a click on a row that is not due leaves `click` unset. The exchange
  // lets one request through until its reply.
  if (!poss || std::exchange(click, true)) return;
  PlayUiButtonSound();
  const auto answered = [this](bool success) {
    const GameManager& game = *GameManager::Instance;
    click = false;
    if (success) {
      game.mAttendancePop->ListUpdate(index);
      game.mMainUi->UiUpdate();
    } else {
      game.mAttendancePop->Refresh();
      ShowNetworkError();
    }
  };
  SecurityManager::Instance->Request(ProcessType::ATTENDANCE, ActionType::ATTENDANCE_RECEIVE, index,
                                     Days()[index].value, Owned(*this, answered));
}

void AttendancePop::Initialize() {
  click = false;
  // One row for each record, as Draw looks up Days() by the row's position.
  FillRows(mOrderList, Days().size(), PoolingData::ATTENDANCE_LIST, *parent);
}

void AttendancePop::Refresh() {
  title->SetText(StringData::ATTENDANCE);
  desc->SetText(StringData::ATTENDANCE_DESC);
  for (int day = 0; day < std::ssize(mOrderList); ++day) mOrderList[day]->Draw(day, StateOf(day));
}

void AttendancePop::Hiding() {
  const GameManager& game = *GameManager::Instance;
  // The two tests are independent, so both windows may open.
  if (game.mAwayPop->poss) game.mAwayPop->Show();
  if (game.mPreRewardPop->showReady) game.mPreRewardPop->Show();
}

}  // namespace pluvenna
