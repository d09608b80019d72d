/*
 * Drives the sliding menu with its tabs, the counters and the rising heart texts. MoreClick and
 * ForceHide go through Toggle to MoreAction, which flips `show`, opens or hides the current tab's
 * panel and slides the menu. `menuIndex` decides which panel that is, and `action` blocks
 * MoreClick and ChooseTab while a slide is under way.
 */
#include "shell/main_ui.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/animation/animation.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "holders/image_manager.h"
#include "screens/menu/background_level_ui.h"
#include "screens/menu/rides_ui.h"
#include "screens/menu/skill_ui.h"
#include "screens/menu/slime_level_ui.h"
#include "services/security_manager.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"
#include "world/camera/camera_controller.h"

namespace pluvenna {
namespace {

constexpr float kSlideSeconds = 1.0f / 3;
constexpr float kRestAfterSlide = 0.2f;

}  // namespace

void MainUi::Initialize() {
  moreButton->SetActive(true);
  UiUpdate();

  menuIndex = kIslandTab;
  for (int tab = 0; tab < kTabCount; ++tab) {
    mainMenuText[tab]->SetText(StringData::MAIN_MENU[tab]);
    mainMenuText[tab]->GetNode().SetActive(tab == menuIndex);
  }
  HighlightTab();

  heartEffectIndex = 0;
  for (Node* element : heartEffect) element->SetActive(false);
  // Starts the menu one own height below its open position: with a height of 600, y is -600 when
  // closed and 0 when open.
  slide->SetAnchoredPosition({slide->AnchoredPosition().x, -slide->Size().y});
}

void MainUi::UiUpdate() {
  const GameManager& game = *GameManager::Instance;
  heartCount->SetText(game.mUserInfoData.heart.text());
  cashCount->SetText(Format("{0:#,##0}", SecurityManager::Instance->mSecurityData.cash));
  slimeCount->SetText(std::to_string(game.mSlime.data.size()));
}

void MainUi::MoreClick() {
  if (action) return;
  PlayUiButtonSound();
  Toggle(true);
}

void MainUi::ForceHide() {
  // Toggle flips the state rather than setting it, so this closes the menu only if it is open.
  // Unlike MoreClick, it does not wait for a slide under way.
  CameraController::Instance->UiHeightZero();
  Toggle(false);
}

void MainUi::Toggle(bool cameraZoom) {
  action = true;
  // A routine stopped midway never reaches the line that clears `action`; the new one clears it at
  // its own end.
  moreRoutine.Stop();
  moreRoutine = StartRoutine(MoreAction(cameraZoom));
}

Routine MainUi::MoreAction(bool cameraZoom) {
  show = !show;
  if (show) {
    if (cameraZoom) CameraController::Instance->UiSlideZoomIn();
    CurrentPanel().Open();
    moreButton->SetActive(false);
    co_await SlideTo(0);
  } else {
    if (cameraZoom) CameraController::Instance->UiSlideZoomOut();
    CurrentPanel().Hide();
    co_await SlideTo(-slide->Size().y);
    moreButton->SetActive(true);
  }
  // The flag stays set through the slide and this rest, about 0.53 seconds in all, and presses in
  // that time are ignored.
  co_await Seconds(kRestAfterSlide);
  action = false;
}

Routine MainUi::SlideTo(float height) {
  // The origin is read when the slide starts, so one that interrupts another goes on from where
  // the menu stands.
  return Tween(kSlideSeconds, [this, origin = slide->AnchoredPosition(), height](float share) {
    slide->SetAnchoredPosition(Lerp(origin, Vec2(0, height), share));
  });
}

void MainUi::ChooseTab(Tab tab) {
  if (action) return;
  const bool changed = tab != menuIndex;
  // This block needs the old `menuIndex`: both the animation and CurrentPanel go by it, so the
  // index may change only afterwards. Pressing the chosen tab again merely replays its highlight,
  // without a sound or a panel change.
  if (changed) {
    mainMenuAnim[menuIndex]->Play(kTabLeftClip);
    CurrentPanel().Hide();
  }
  menuIndex = tab;
  HighlightTab();
  if (!changed) return;

  PlayUiButtonSound();
  CurrentPanel().Open();
  // It fades in over the one that is fading out.
  CurrentPanel().GetNode().SetAsLastSibling();
}

void MainUi::HighlightTab() {
  for (int tab = 0; tab < kTabCount; ++tab) {
    mainMenu[tab]->sprite = ImageManager::Instance->mainMenu[tab];
    mainMenuBg[tab]->color = tab == menuIndex ? menuOnColor : menuOffColor;
  }
  mainMenuAnim[menuIndex]->Play(kTabChosenClip);
}

PanelBehaviour& MainUi::CurrentPanel() const {
  const GameManager& game = *GameManager::Instance;
  // The order here is the tab order, since `menuIndex` also selects the tab's picture, background
  // and animation.
  const std::array<PanelBehaviour*, kTabCount> panels{game.mBackgroundLevelUi, game.mSkillUi,
                                                      game.mSlimeLevelUi, game.mRidesUi};
  return *panels[menuIndex];
}

void MainUi::HeartTextEffect(std::string_view value) {
  // An element that is still rising starts over.
  heartEffect[heartEffectIndex]->SetActive(false);
  heartEffect[heartEffectIndex]->SetActive(true);
  heartEffectText[heartEffectIndex]->SetText(Format("+{0}", value));
  // The elements take turns: with three of them the index runs 0, 1, 2, 0, so the fourth text
  // reuses the oldest element.
  heartEffectIndex = (heartEffectIndex + 1) % heartEffect.size();
}

}  // namespace pluvenna
