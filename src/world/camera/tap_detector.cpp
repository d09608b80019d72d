/*
 * A press starts a delayed routine, and whichever comes first, the release or the end of the
 * delay, runs the callback. A fast move or Cancel stops the routine before that.
 */
#include "world/camera/tap_detector.h"

#include <utility>

#include "core/game_manager.h"
#include "engine/input/input.h"

namespace pluvenna {
namespace {

constexpr float kTapDelay = 0.09f;
// From one frame to the next, in the screen's pixels.
constexpr float kDragDistanceSquared = 90;

}  // namespace

bool TapDetector::PressIsHeldOff() {
  return GameManager::IsPointerOverUIObject() || GameManager::Instance->slimeTouchDelay > 0;
}

void TapDetector::Press() {
  if (GameManager::Instance->ShowingUi()) return;
  Cancel();
  touchDownPrePos = Input::ScreenPosition();
  touchDownRoutine = owner.StartRoutine(TapAfterDelay());
}

void TapDetector::Drag() {
  const Vec2 now = Input::ScreenPosition();
  const Vec2 moved = now - std::exchange(touchDownPrePos, now);
  // The step is measured between successive calls, not from the press. A step of 9 by 3 pixels
  // gives 90 and may still be a tap; 10 by 0 gives 100 and cancels.
  if (glm::dot(moved, moved) > kDragDistanceSquared) Cancel();
}

void TapDetector::Release() {
  // Once the delay has made its tap, or a drag has cancelled it, the release adds nothing, so a
  // press taps once at most.
  if (!touchDownRoutine.Running()) return;
  Cancel();
  tap();
}

Routine TapDetector::TapAfterDelay() {
  co_await Seconds(kTapDelay);
  tap();
}

}  // namespace pluvenna
