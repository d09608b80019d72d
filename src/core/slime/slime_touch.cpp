// Taps on a slime, and handing the slime to the camera.
#include "base/random.h"
#include "core/game_manager.h"
#include "core/slime/slime_anim.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/speak_heart_ui.h"
#include "engine/animation/animator.h"
#include "screens/album/collection_button_ctrl.h"
#include "world/camera/camera_controller.h"

namespace pluvenna {
namespace {

constexpr std::array kTouchAnimations{SLIMEANIM::TOUCH_001, SLIMEANIM::TOUCH_002, SLIMEANIM::TOUCH_003};

}  // namespace

// Only a press on the slime itself is checked for being held off; the bubble calls ClickDown
// directly.
void SlimeCtrl::MouseDown() {
  if (!TapDetector::PressIsHeldOff()) ClickDown();
}

// An unfocused slime passes the press to its tap detector. A focused one takes it at once as a
// heart tap, unless its heart timer is still running.
void SlimeCtrl::ClickDown() {
  if (!IsFocused()) return touch.Press();
  if (Record().heartTimer <= 0) GameManager::Instance->mSpeakHeartUi.at(mStrIndex)->ClickAction();
}

void SlimeCtrl::TouchDown() {
  touch.Cancel();
  GameManager& game = *GameManager::Instance;
  if (game.InPhotoMode()) return;

  CameraController& camera = *CameraController::Instance;
  // The former focus ends while the camera still refers to it, before mSlime is overwritten.
  if (camera.mSlime || camera.mFocusObj) camera.SlimeFocusEnd();
  camera.mMoveStop = true;
  camera.mSlime = this;
  game.mSlimeFocusDesc->SetActive(true);
  camera.SlimeFocusZoom(Bone());

  game.mCollectionButtonCtrl->Hide();
  if (GameManager::Online()) {
    // The two ask for different states, AC_ANIMATION and BD_PARENT_START, so at most one of them
    // shows the button. Both come after the Hide above, which would undo them.
    PhotoModeActivity();
    PhotoModeRides();
  }
  game.mSpeakHeartUi.at(mStrIndex)->Focusing();
}

void SlimeCtrl::MoveModeEnd() {
  GameManager::Instance->mCollectionButtonCtrl->Hide();
  GameManager::Instance->mSlimeFocusDesc->SetActive(false);
  CameraController::Instance->ReleaseFocus();
}

// Plays a random touch animation only on a slime stopped by SELECT, so the animations of rides and
// activities are not broken off.
void SlimeCtrl::SlimeSelectTouch() {
  if (Record().state == FSM::SELECT) anim->Play(SharedRandom().Pick(kTouchAnimations));
}

bool SlimeCtrl::IsFocused() const {
  return CameraController::Instance && CameraController::Instance->mSlime == this;
}

}  // namespace pluvenna
