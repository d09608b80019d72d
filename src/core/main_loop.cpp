#include <algorithm>
#include <limits>
#include <utility>

#include "core/dispatcher.h"
#include "core/game_manager.h"
#include "core/slime/speak_heart_ui.h"
#include "holders/data_manager.h"
#include "screens/rewards/attendance_pop.h"
#include "screens/rewards/away_pop.h"
#include "screens/store/store_ui.h"
#include "services/security_manager.h"
#include "shell/badge_manager.h"
#include "shell/top_ui.h"

namespace pluvenna {
namespace {

// Seconds between the loop's slow steps: achievements, the server's clock and the dispatch.
constexpr float kSlowStep = 0.5f;

// Lowers a timer that is running. True in the one call that ends it, which leaves it at 0.
bool Expires(float& timer, float seconds) {
  if (timer <= 0) return false;
  timer = std::max(timer - seconds, 0.0f);
  return timer == 0;
}

void FireDelays(Table<FSMDelayData>& delays, float seconds) {
  // A timer that a callback adds to the table counts from the next walk.
  auto entry = delays.begin();
  for (std::size_t left = delays.size(); left > 0; --left, ++entry) {
    FSMDelayData& delay = entry->second;
    delay.nowTime += seconds;
    if (delay.action || delay.nowTime < delay.finishTime) continue;
    delay.action = true;
    // The callback usually arms its own timer again, which must not destroy it while it runs.
    if (const std::function<void()> callback = std::exchange(delay.callback, nullptr)) callback();
  }
}

// A skill's cooldown counts from its use, and an absence may run it out while the skill still shows. Its end
// is told once the skill is over, so it waits the rest of the skill out just above 0.
bool SkillCooldownExpires(float& timer, float seconds, bool running) {
  if (!running) return Expires(timer, seconds);
  if (timer > 0) timer = std::max(timer - seconds, std::numeric_limits<float>::min());
  return false;
}

void OfferAwayReward(GameManager& game, float awayTime) {
  const bool longEnough =
      awayTime > static_cast<float>(DataManager::Instance->mGlobalBlanceData.awayShowTime);
  if (game.mTutorial || !longEnough || game.mSlime.data.empty()) return;
  game.mAwayPop->Initialize(awayTime);
  // Otherwise the attendance window shows it on closing.
  if (!game.mAttendancePop->isShow) game.mAwayPop->Show();
}

void Announce(GameManager& game, CHAT_TYPE line, int row, const char* badge) {
  game.mTopUi->Chat(line, row, 0);
  BadgeManager::Instance->BadgeOn(badge);
}

void RunCooldowns(GameManager& game, float seconds) {
  UserInfoData& user = game.mUserInfoData;
  if (Expires(user.cashAdsCooltime, seconds)) {
    game.ShowPresent(GameManager::kCashPresent);
    if (!game.mStoreUi->isShow) Announce(game, CHAT_TYPE::CASH_ADS, 0, BADGE_KEY::STORE_CASH);
  }
  for (int row = 0; row < std::ssize(user.skillCooltime); ++row) {
    const bool running = row < std::ssize(game.mSkillUse) && game.mSkillUse[row];
    if (SkillCooldownExpires(user.skillCooltime[row], seconds, running)) {
      Announce(game, CHAT_TYPE::SKILL_COOLTIME, row, BADGE_KEY::MENU_SKILL);
    }
  }
  for (int row = 0; row < std::ssize(user.upgradeCooltime); ++row) {
    if (!Expires(user.upgradeCooltime[row], seconds)) continue;
    Announce(game, CHAT_TYPE::UPGRADE_ADS, row, BADGE_KEY::MENU_SKILL);
    if (row < GameManager::kCashPresent) game.ShowPresent(row);
  }
}

void RunSlimeTimers(GameManager& game, float seconds) {
  for (auto& [key, slime] : game.mSlime.data) {
    if (IsWandering(slime.state) && slime.actionTimer > 0) slime.actionTimer -= seconds;
    if (slime.state != FSM::CREATE && Expires(slime.heartTimer, seconds)) {
      game.mTopUi->Chat(CHAT_TYPE::SLIME_HEART, slime.index, 0);
      game.mSpeakHeartUi.at(key)->HeartShow();
    }
  }
}

void RunPaperIncomes(GameManager& game, float seconds) {
  for (auto& [key, paper] : game.mUserInfoData.paper) {
    if (!Expires(paper.timer, seconds)) continue;
    const PaperInfoData& row = DataManager::Instance->mPaperBalanceData.data[paper.index];
    paper.timer = row.timer;
    game.PayHearts(game.GetTotalRewardValue() * row.value);
  }
}

// An absence shortens the cooldowns all at once. Everything else only ever moves by the frame time.
void RunTimers(GameManager& game) {
  const float awayTime = std::exchange(game.mAwayTime, 0);
  if (awayTime > 0) OfferAwayReward(game, awayTime);
  FireDelays(game.mFsmDelay, Time::Delta());
  RunCooldowns(game, awayTime > 0 ? awayTime : Time::Delta());
  RunSlimeTimers(game, Time::Delta());
  RunPaperIncomes(game, Time::Delta());
}

}  // namespace

void GameManager::Update() {
  mSecondCallback(Time::Delta());
  if (slimeTouchDelay > 0) slimeTouchDelay -= Time::Delta();
  if (Online() != mTopUi->internetShow) ShowOnlineState();
}

bool GameManager::Online() { return SecurityManager::Instance->mGameInfoData.serverCheck; }

void GameManager::ShowOnlineState() {
  if (Online()) {
    mTopUi->InternetShow();
  } else {
    mTopUi->InternetHide();
  }
}

Routine GameManager::BehaviorAction() {
  Dispatcher dispatcher(*this);
  for (float timer = 0;; timer += Time::Delta()) {
    if (timer >= kSlowStep) {
      timer = 0;
      CheckAchievements();
      SecurityManager::Instance->mGameInfoData.serverTime += TimeSpan::FromSeconds(kSlowStep);
      if (!mTutorial) dispatcher.RunNextPass();
    }
    RunTimers(*this);
    KeepAskingForAccount(Time::Delta());
    co_await NextFrame();
  }
}

void GameManager::FSMDelay(const std::string& slimeIndex, float time, std::function<void()> callback) {
  mFsmDelay[slimeIndex] = {
      .index = std::stoi(slimeIndex), .finishTime = time, .callback = std::move(callback)};
}

void GameManager::CancelFSMDelay(std::string_view slimeIndex) {
  if (FSMDelayData* delay = mFsmDelay.Find(slimeIndex)) delay->action = true;
}

Routine GameManager::FSMDelayAction() {
  while (true) {
    co_await Seconds(kSlowStep);
    FireDelays(mFsmDelay, kSlowStep);
  }
}

}  // namespace pluvenna
