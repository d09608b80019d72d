/*
 * Turns a person's actions into frames of the game. Tap, the menu methods and WatchAd all spend
 * their time through Wait, which alone adds to `secondsPlayed`. The tutorial and the night between
 * two sittings go through `player` directly, and so are not counted.
 */
#include "pace/hands.h"

#include "core/game_manager.h"
#include "engine/ui/survey.h"
#include "player/player.h"
#include "shell/fade_behaviour.h"

namespace pluvenna {
namespace {

// Long frames make a long game quick. This length divides the island's half-second step.
constexpr float kFrameSeconds = 0.25f;

constexpr float kReadingSeconds = 2;
constexpr float kScrollingSeconds = 1;
constexpr float kLongestSlide = 2;
constexpr float kLongestAd = 2 * AdService::kAdSeconds;
constexpr float kLongestTutorial = 300;
constexpr double kSecondsPerDay = 24 * 60 * 60;

// In the order of MainUi::Tab.
constexpr std::array kTabButtons{&MainUi::BackgroundLevelClick, &MainUi::SkillClick, &MainUi::SlimeLevelClick,
                                 &MainUi::RidesClick};

MainUi* Menu() { return GameManager::Instance->mMainUi; }

}  // namespace

void Hands::Wait(float seconds) {
  // Rounds up to whole frames: 0.3 seconds run two frames and count as 0.5.
  for (; seconds > 0; seconds -= kFrameSeconds) {
    player.Frame(kFrameSeconds);
    secondsPlayed += kFrameSeconds;
  }
}

bool Hands::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and once more when the time is up.
  for (; !condition(); seconds -= kFrameSeconds) {
    if (seconds <= 0) return false;
    Wait(kFrameSeconds);
  }
  return true;
}

// The tutorial leaves one button open at a time. The game's time is counted from its end.
void Hands::FollowTutorial() {
  for (float spent = 0; GameManager::Instance->mTutorial; spent += kReadingSeconds) {
    if (spent > kLongestTutorial) throw PlayError("the tutorial did not end");
    player.Wait(kReadingSeconds);
    if (const auto buttons = PressableButtons(); !buttons.empty()) player.Tap(buttons.front().center);
  }
}

void Hands::WaitForMenu() {
  WaitUntil([] { return !Menu()->action; }, kLongestSlide);
}

// MoreClick both opens and closes the menu, so `show` is read only after waiting for a slide to
// end.
void Hands::OpenMenu(MainUi::Tab tab) {
  WaitForMenu();
  if (!Menu()->show) Tap(Menu(), &MainUi::MoreClick);
  WaitForMenu();
  Tap(Menu(), kTabButtons[tab]);
  Wait(kScrollingSeconds);
}

void Hands::CloseMenu() {
  WaitForMenu();
  if (Menu()->show) Tap(Menu(), &MainUi::MoreClick);
}

void Hands::Close(FadeBehaviour* window) {
  if (window->isShow) Tap(window, &FadeBehaviour::Close);
}

void Hands::WatchAd() {
  AdService& ads = player.GetGame().platform.ads;
  // If no reward is earned in time, nothing is pressed and the caller carries on.
  if (WaitUntil([&] { return ads.Card() && ads.Card()->rewardEarned; }, kLongestAd)) {
    Tap(&ads, &AdService::CloseCard);
    Wait(kReachSeconds);
  }
}

void Hands::ComeBackTomorrow() {
  // The exchange starts the next sitting here, so the wait below belongs to it. After 1200 seconds
  // of play the clock moves on by 85200.
  const double sitting = secondsPlayed - std::exchange(sittingBegan, secondsPlayed);
  player.clock.Advance(TimeSpan::FromSeconds(std::max(0.0, kSecondsPerDay - sitting)));
  player.Relaunch();
  Wait(kReadingSeconds);
}

}  // namespace pluvenna
