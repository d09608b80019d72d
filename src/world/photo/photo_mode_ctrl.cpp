/*
 * Drives the photo panel through one visit. Initialize resets it, Show subscribes to the game's
 * second callback, and that callback shows or hides the shutter by the focused slime's state.
 * Pressing the shutter sets isCapture and hands over to GameManager, which reports back through
 * ShowOutcome. Close starts the fade out, and Hide ends the subscription.
 */
#include "world/photo/photo_mode_ctrl.h"

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "data/string_data.h"
#include "engine/animation/animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "screens/album/collection_button_ctrl.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"
#include "world/camera/camera_controller.h"

namespace pluvenna {
namespace {

// True in both fades, as photoCanvas reaches 1 only at the end of the opening one.
bool Fading() { return GameManager::Instance->photoCanvas->alpha < 1; }

}  // namespace

void PhotoModeCtrl::Initialize(int slime, int collection) {
  slimeIndex = slime;
  collectionIndex = collection;
  click = isCapture = animState = false;
  resultText->SetText("");
  waitText->SetText(StringData::WAIT_PHOTO);
  waitObj->SetActive(true);
  closeObj->SetActive(true);
  flashImage->GetNode().SetActive(false);
  captureImage->GetNode().SetActive(false);
}

void PhotoModeCtrl::Show() {
  isShow = true;
  GameManager::Instance->mSecondCallback.Subscribe(*this, &PhotoModeCtrl::SecondRefresh);
  GetNode().SetActive(true);
  // Played directly, since animState is already false and ShowShutter(false) would return early.
  anim->Play(kShutterHideClip);
}

void PhotoModeCtrl::Hide() {
  isShow = false;
  GameManager::Instance->mSecondCallback.Unsubscribe(*this);
  GetNode().SetActive(false);
  // Frees the preview's pixels.
  captureImage->sprite = pictureImage->sprite = {};
}

void PhotoModeCtrl::ShowShutter(bool shown) {
  if (std::exchange(animState, shown) == shown) return;
  anim->Play(shown ? kShutterShowClip : kShutterHideClip);
  // After the shutter is pressed the hint stays hidden, because the result text takes over.
  waitObj->SetActive(!shown && !isCapture);
}

void PhotoModeCtrl::SecondRefresh(float) {
  const SlimeCtrl* const slime = CameraController::Instance->mSlime;
  if (isCapture || !slime) return;
  const SlimeData& record = slime->Record();
  // In this state the shutter follows photoTimingType both ways, while BD_PARENT_START can only
  // bring it up. Other states leave it as it is.
  if (record.state == FSM::AC_ANIMATION) ShowShutter(record.photoTimingType == PHOTO_TIMING_TYPE::START);
  if (record.state == FSM::BD_PARENT_START) ShowShutter(true);
}

void PhotoModeCtrl::Cature() {
  // The exchange comes last, so a press that is turned away does not use up the one shot.
  if (Fading() || !animState || std::exchange(isCapture, true)) return;
  ShowShutter(false);
  closeObj->SetActive(false);
  resultText->SetText(StringData::PHOTO_COLLECTION_WAIT);
  AudioManager::Instance->OneShotAudio(AUDIO_STATE::CAMERA_SHUTTER, 1);
  GameManager::Instance->PhotoModeCapture();
}

void PhotoModeCtrl::ShowOutcome(bool success) const {
  resultText->SetText(success ? StringData::PHOTO_COLLECTION_SUCCESS : StringData::PHOTO_COLLECTION_FAILED);
  closeObj->SetActive(true);
}

void PhotoModeCtrl::Close() {
  if (Fading() || std::exchange(click, true)) return;
  GameManager& game = *GameManager::Instance;
  PlayUiButtonSound();
  game.mCollectionButtonCtrl->Hide();
  if (SlimeCtrl* const slime = CameraController::Instance->mSlime; slime && GameManager::Online()) {
    slime->PhotoModeActivity();
    slime->PhotoModeRides();
  }
  game.PhotoModeOff();
}

}  // namespace pluvenna
