// Telling a tap on a slime from the start of a camera drag, and handing the slime to the camera.
#include "base/random.h"
#include "core/game_manager.h"
#include "core/slime_anim.h"
#include "core/slime_ctrl.h"
#include "core/speak_heart_ui.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "screens/collection_button_ctrl.h"
#include "services/security_manager.h"
#include "world/camera_controller.h"

namespace pluvenna {
namespace {

constexpr float kFocusDelaySeconds = 0.09f;
// Between two drag notifications, in canvas units.
constexpr float kDragDistanceSquared = 90;
constexpr std::array kTouchAnimations{SLIMEANIM::TOUCH_001, SLIMEANIM::TOUCH_002, SLIMEANIM::TOUCH_003};

}  // namespace

void SlimeCtrl::MouseDown() {
  if (GameManager::IsPointerOverUIObject() || GameManager::Instance->slimeTouchDelay > 0) return;
  ClickDown();
}

// A tap on the slime already in focus goes to its heart, and only once its heart timer has run
// out. On another slime it starts the wait that a drag, a release or the delay ends.
void SlimeCtrl::ClickDown() {
  GameManager& game = *GameManager::Instance;
  if (IsFocused()) {
    if (Record().heartTimer <= 0) game.mSpeakHeartUi.at(mStrIndex)->ClickAction();
    return;
  }
  if (game.ShowingUi()) return;

  touchDownflag = true;
  touchDownPrePos = Input::Position();
  touchDownRoutine.Stop();
  touchDownRoutine = StartRoutine(FocusAfterDelay());
}

void SlimeCtrl::MouseDrag() {
  if (!touchDownRoutine.Running()) return;
  // Measured from the last notification, not from the press, so a slow drag does not cancel. A
  // step of (9, 3) gives 81 + 9 = 90 and still passes; (9, 4) gives 97 and cancels the touch.
  const Vec2 moved = Input::Position() - std::exchange(touchDownPrePos, Input::Position());
  if (glm::dot(moved, moved) <= kDragDistanceSquared) return;
  touchDownflag = false;
  touchDownRoutine.Stop();
}

// Releasing before the delay is over focuses at once. After a drag or a finished delay the routine
// no longer runs, and the release does nothing.
void SlimeCtrl::ClickUp() {
  if (!touchDownRoutine.Running()) return;
  touchDownRoutine.Stop();
  if (std::exchange(touchDownflag, false)) TouchDown();
}

void SlimeCtrl::TouchDown() {
  touchDownRoutine.Stop();
  GameManager& game = *GameManager::Instance;
  if (game.InPhotoMode()) return;

  CameraController& camera = *CameraController::Instance;
  // The earlier focus ends while mSlime still names its slime; the assignment below would
  // overwrite that.
  if (camera.mSlime || camera.mFocusObj) camera.SlimeFocusEnd();
  camera.mMoveStop = true;
  // From here on IsFocused is true for this slime, which sends its next tap to the heart.
  camera.mSlime = this;
  game.mSlimeFocusDesc->SetActive(true);
  camera.SlimeFocusZoom(Bone());

  game.mCollectionButtonCtrl->Hide();
  // Skipped while offline; the focus itself works either way.
  if (SecurityManager::Instance->mGameInfoData.serverCheck) {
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

void SlimeCtrl::SlimeSelectTouch() {
  if (Record().state == FSM::SELECT) anim->Play(SharedRandom().Pick(kTouchAnimations));
}

bool SlimeCtrl::IsFocused() const {
  return CameraController::Instance && CameraController::Instance->mSlime == this;
}

Routine SlimeCtrl::FocusAfterDelay() {
  co_await Seconds(kFocusDelaySeconds);
  TouchDown();
}

}  // namespace pluvenna
