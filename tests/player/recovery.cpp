/*
 * Brings a game in any state back to the bare island by taps, then checks that it still works and
 * saves. Obstacle names what is in the way, TapTowardsTheIsland makes one attempt to remove it,
 * and ReturnToTheIsland alternates the two until nothing is left or the attempts run out. The
 * later checks start from the bare island and use the same loop to get back to it.
 */
#include "player/recovery.h"

#include "base/random.h"
#include "core/game_manager.h"
#include "data/saved_game.h"
#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/survey.h"
#include "holders/save_manager.h"
#include "player/player.h"
#include "player/targets.h"
#include "player/warden.h"
#include "services/intro_manager.h"
#include "services/intro_pops.h"
#include "services/restart_manager.h"
#include "services/security_manager.h"
#include "services/server_loading_ui.h"
#include "shell/fade_behaviour.h"
#include "shell/main_ui.h"
#include "world/camera/camera_controller.h"

namespace pluvenna {
namespace {

// Longer than any fade, slide or lingering overlay.
constexpr float kSettleSeconds = 1.2f;
// Enough for the title screen and the whole tutorial.
constexpr int kMostTapsToGetOut = 120;

// In order of preference: ReachWayOut takes the first of these names that can be pressed.
constexpr std::array kWaysOut{"adCloseButton", "sheetCancelButton", "okButton",        "closeButton",
                              "cancelButton",  "lessButton",        "awayRewardButton"};
constexpr std::array kWaysIn{"moreButton", "settingButton", "storeButton", "archButton", "collectionButton"};

// Names one thing that stands between the player and the island, or nothing.
std::string Obstacle(Player& player) {
  // This comes first because the checks below use the game manager and the scene's objects, which
  // exist only once the island runs.
  if (!IslandIsRunning() || IntroManager::Instance || RestartManager::Instance) return "a loading screen";
  const GameManager& game = *GameManager::Instance;
  if (player.GetGame().engine.Paused()) return "an ad";
  if (game.mServerLoadingUi->GetNode().ActiveSelf()) return "the wait overlay";
  if (game.mTutorial) return "the tutorial";
  if (game.InPhotoMode() || game.mainCanvas->alpha < 1) return "photo mode";
  for (const FadeBehaviour* window : player.GetGame().engine.Scene().GetAllInChildren<FadeBehaviour>()) {
    if (window->GetNode().ActiveInHierarchy()) return "the window " + window->GetNode().name;
  }
  if (game.mMainUi->show || game.mMainUi->action) return "the menu";
  if (game.ShowingUi()) return "a shield against touches";
  if (CameraController::Instance->mMoveStop) return "the focus";
  // The catch-all for anything that the checks above do not know: if either button is covered or
  // disabled, the island is not bare.
  return ReachButton("settingButton") && ReachButton("moreButton") ? "" : "something over the bars";
}

// Makes one attempt at most. A button that closes something comes first; failing that, a loading
// screen or the tutorial gets a random button, and the running island gets a double tap on empty
// ground.
void TapTowardsTheIsland(Player& player) {
  if (const std::optional<Vec2> wayOut = ReachWayOut()) return player.Tap(*wayOut);
  const std::vector<PressableButton> buttons = PressableButtons();
  if (buttons.empty()) return;
  if (!IslandIsRunning() || GameManager::Instance->mTutorial) {
    return player.Tap(SharedRandom().Pick(buttons).center);
  }
  // A double tap beside the slimes ends a focus.
  const Vec2 point{SharedRandom().Float(0, kCanvasSize.x), kCanvasSize.y * 0.7f};
  // Something here would take the taps, so this turn is given up and the next one draws another x.
  if (PointerHandlerAt(point)) return;
  player.Tap(point);
  player.Tap(point);
}

// It settles before each look, so a window that is still fading out is not taken for an obstacle.
// There are up to 120 attempts and one last look after them, and a relaunch from the title counts
// as an attempt.
void ReturnToTheIsland(Player& player) {
  for (int taps = 0;; ++taps) {
    player.Wait(kSettleSeconds);
    const std::string obstacle = Obstacle(player);
    if (obstacle.empty()) return;
    if (taps == kMostTapsToGetOut) throw PlayError("the player cannot get past " + obstacle);
    StoppedAtTitle() ? player.Relaunch() : TapTowardsTheIsland(player);
  }
}

// Must start on the bare island, since an empty obstacle after the tap is what shows that the
// button opened nothing.
void RequireWorkingWindows(Player& player) {
  for (const char* button : kWaysIn) {
    player.Play(fmt::format("tap node {}", button));
    player.Wait(kSettleSeconds);
    if (Obstacle(player).empty()) throw PlayError(fmt::format("{} no longer opens anything", button));
    ReturnToTheIsland(player);
  }
}

// What a relaunch must keep exactly. Hearts come in with every frame.
std::string Progress() {
  const GameManager& game = *GameManager::Instance;
  // The level counts from zero, so backgroundlevel 0 is one piece.
  return fmt::format("{} slimes of {} levels on {} pieces", game.mSlime.data.size(),
                     game.GetSlimeTotalLevel(), game.mUserInfoData.backgroundlevel + 1);
}

void RequireLoadableSave(Player& player) {
  if (!SaveManager::Instance->CanSave()) throw PlayError("the game has stopped saving");
  // The launch would hide a damaged save behind its good copy.
  ReadSavedGame(SaveManager::Instance->mSaveData);

  // Both are taken before the relaunch, which replaces the game manager that they are read from.
  const std::string progress = Progress();
  const Cost hearts = GameManager::Instance->mUserInfoData.heart;
  player.Relaunch();
  ReturnToTheIsland(player);
  if (Progress() != progress) throw PlayError(fmt::format("{} were saved as {}", progress, Progress()));
  // Hearts may have grown on the way back to the island, so only a loss counts.
  if (GameManager::Instance->mUserInfoData.heart < hearts) throw PlayError("the save has lost hearts");
}

}  // namespace

bool IslandIsRunning() { return GameManager::Instance && GameManager::Instance->WorldIsBuilt(); }

bool StoppedAtTitle() { return IntroManager::Instance && IntroManager::Instance->mIntroNoticePop->isShow; }

std::optional<Vec2> ReachWayOut() {
  const std::vector<PressableButton> buttons = PressableButtons();
  for (const char* name : kWaysOut) {
    // The names are the outer loop, so their order decides and not that of the buttons: with
    // closeButton and okButton both on screen, okButton is returned.
    for (const auto& [button, center] : buttons) {
      if (button->GetNode().name == name) return center;
    }
  }
  return std::nullopt;
}

void RequireSoundPurse() {
  // Without an island there is no purse to check, so this passes and can be called after any
  // action.
  if (!IslandIsRunning()) return;
  if (GameManager::Instance->mUserInfoData.heart.value.IsNegative()) throw PlayError("hearts are negative");
  if (SecurityManager::Instance->mSecurityData.cash < 0) throw PlayError("cash is negative");
}

void RequireRecovery(Player& player) {
  player.SetNetwork(NetworkState::On);
  ReturnToTheIsland(player);
  // Coming back to the game is one of the ways to go online again.
  player.Play("pause\nresume");
  ReturnToTheIsland(player);
  if (!GameManager::Online()) throw PlayError("the game stays offline");
  RequireWorkingWindows(player);
  // Watches for longer than the longest stay allowed, so that a slime that has only just arrived
  // somewhere still has time to leave.
  Warden().Watch(player, Warden::kLongestStay + kSettleSeconds);
  if (GameManager::Instance->AnySkillInUse()) throw PlayError("a skill does not end");
  RequireSoundPurse();
  // Comes last because it relaunches, and the checks above are about the game that was mistreated.
  RequireLoadableSave(player);
}

}  // namespace pluvenna
