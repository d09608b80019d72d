/*
 * Feeds the collider's pointer events to the tap detector, and hands the camera's focus to the
 * offer on a tap. Presses are filtered, while drags and releases are passed on in any case.
 */
#include "world/offers/floating_offer.h"

#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "world/camera/camera_controller.h"

namespace pluvenna {

void FloatingOffer::Awake() {
  collider->pointerPressed.Subscribe(*this, [this] {
    if (!TapDetector::PressIsHeldOff() && !IsFocused()) touch.Press();
  });
  collider->pointerDragged.Subscribe(*this, [this] { touch.Drag(); });
  collider->pointerReleased.Subscribe(*this, [this] { touch.Release(); });
}

bool FloatingOffer::IsFocused() const { return CameraController::Instance->mFocusObj == this; }

void FloatingOffer::TouchDown() {
  if (IsFocused() || GameManager::Instance->InPhotoMode()) return;
  CameraController& camera = *CameraController::Instance;
  camera.SlimeFocusEnd();
  ShowOffer();
  camera.mMoveStop = true;
  // From here on IsFocused is true, so further presses are ignored until the focus changes.
  camera.mFocusObj = this;
  camera.SlimeFocusZoom(GetNode());
}

void FloatingOffer::MoveModeEnd() { CameraController::Instance->ReleaseFocus(); }

}  // namespace pluvenna
