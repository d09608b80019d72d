#include "world/camera/camera_controller.h"

#include <cmath>

#include "core/game_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/raycast.h"
#include "shell/in_game_canvas.h"

namespace pluvenna {
namespace {

constexpr int kArcPoints = 25;
constexpr float kArcWidth = 0.1f;

// How much the pan rectangle has grown when the field of view reaches 0.
constexpr Vec2 kNearMargin{20, 20};
constexpr Vec2 kFarMargin{20, 10};

// Panning speeds are given for this field of view, and scale with it.
constexpr float kPanFieldOfView = 60;
// The ground is foreshortened, so a drag covers more of it in depth than sideways.
constexpr Vec2 kDragSensitivity{1, 2};
constexpr float kGlideFactor = 0.01f;

constexpr float kFocusDegreesPerNotch = 1.5f;
constexpr float kFreeZoomPerNotch = 0.88f;
// A pinch pans further sideways, and less far in depth, than the ground under its midpoint moves. The wheel's
// fingers are placed to make up for that, so the view closes in on what the pointer is over.
constexpr Vec2 kWheelMidpointScale{0.42f, 2.4f};

constexpr float kDoubleTapTime = 0.3f;
constexpr float kPickDistance = 100000;

// The wheel scrolls a list in preference to zooming the island behind it.
float WheelOverIsland() {
  const float notches = Input::Wheel();
  if (notches == 0 || GameManager::Instance->InPhotoMode()) return notches;
  return GameManager::IsPointerOverUIObjectCamera() ? 0 : notches;
}

}  // namespace

void CameraController::Awake() {
  BecomeInstance();
  tempMinMap = minMap;
  tempMaxMap = maxMap;
  GetNode().SetRotation(Euler(kPitch, 0, 0));
  Cut(kStartShot);
  line->startWidth = line->endWidth = kArcWidth;
  line->positions.resize(kArcPoints);
  if (tiltShift) tiltShift->SetEnabled(false);
}

void CameraController::Update() {
  if (PressIsTaken()) return;
  if (mMoveStop || mSlimeFocus) inertia.Stop();

  if (mMoveStop) {
    if (const float notches = WheelOverIsland(); notches != 0) Zoom(-notches * kFocusDegreesPerNotch);
    WatchForDoubleTap();
  } else if (!mSlimeFocus) {
    Pan();
    if (const float notches = WheelOverIsland(); notches != 0) PinchByWheel(notches);
  }
}

void CameraController::LateUpdate() {
  if (!mMoveStop) {
    const Vec3 position = GetNode().Position();
    const Vec2 inside = glm::clamp(Vec2(position.x, position.z), minMap, maxMap);
    GetNode().SetPosition({inside.x, position.y, inside.y});
  }
  UpdateClearing();
  InGameCanvas::Instance->UiUpdate();
}

// Whether the present press belongs to a world object or to the interface, and so is not the camera's.
bool CameraController::PressIsTaken() {
  if (Input::Pressed() && GameManager::IsPointerOverUIObjectCamera()) {
    inertia.Stop();
    uiPressCheck = true;
  }
  const bool taken = mUiClickStart || uiPressCheck;
  if (Input::Released()) mUiClickStart = uiPressCheck = false;
  return taken;
}

// The camera goes against the finger, so that the island goes with it.
void CameraController::Pan() {
  inertia.Track();
  const Vec2 sense(invertMoveX ? -1 : 1, invertMoveY ? -1 : 1);
  const Vec2 drag = Input::Delta() * sense * kDragSensitivity * kDragStepSeconds;
  const Vec2 glide = inertia.Glide(mInertiaDuration) * kGlideFactor;
  const Vec2 step = -(drag + glide) * (cam->fieldOfView / kPanFieldOfView);
  MoveLevel({step.x, 0, step.y});
  if (drag != Vec2(0)) CalculateLevelBounds();
}

void CameraController::MoveLevel(Vec3 offset) {
  GetNode().SetPosition(GetNode().Position() + Vec3(offset.x, 0, offset.z));
}

void CameraController::PinchByWheel(float notches) {
  const Vec2 center = kCanvasSize / 2.0f;
  const Vec2 midpoint = center + (Input::Position() - center) * kWheelMidpointScale;
  const float degrees = cam->fieldOfView * (std::pow(kFreeZoomPerNotch, notches) - 1);
  const auto [before, after] = Fingers::Opening(midpoint, -degrees / perspectiveZoomSpeed);
  Pinch(before, after);
}

void CameraController::Pinch(const Fingers& before, const Fingers& after) {
  const Vec3 offsetBefore = before.OffsetFromCenter(cam->fieldOfView);
  Zoom((before.Spread() - after.Spread()) * perspectiveZoomSpeed);
  if (!mMoveStop) MoveLevel(GetNode().Rotation() * (offsetBefore - after.OffsetFromCenter(cam->fieldOfView)));
}

void CameraController::Zoom(float degrees) {
  cam->fieldOfView = std::clamp(cam->fieldOfView + degrees, minFov, maxFov);
  CalculateLevelBounds();
}

void CameraController::CalculateLevelBounds() {
  const float closeness = 1 - cam->fieldOfView / tempFieldOfView;
  minMap = tempMinMap - kNearMargin * closeness;
  maxMap = tempMaxMap + kFarMargin * closeness;
}

// Two quick presses on anything but a slime end the focus. Its heart bubble counts as the slime, or tapping
// the gauge full would keep sending the camera away.
void CameraController::WatchForDoubleTap() {
  GameManager& game = *GameManager::Instance;
  if (!Input::Pressed() || game.InPhotoMode() || GameManager::IsPointerOverUIObject()) return;
  if (Raycast(cam->ScreenPointToRay(Input::Position()), kPickDistance, game.slimeLayer)) return;

  if (Time::Now() < doubleTabTime + kDoubleTapTime) {
    game.slimeTouchDelay = GameManager::kTouchPause;
    SlimeFocusEnd();
    SlimeFocusOut();
  }
  doubleTabTime = Time::Now();
}

}  // namespace pluvenna
