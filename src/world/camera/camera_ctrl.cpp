/*
 * Pans and zooms from the player's input in Update, then pulls the camera back inside the map in
 * LateUpdate. The wheel is turned into two made-up fingers, so it zooms through the same Pinch as
 * a touch. The two static modes are common to all instances and block panning and pinching, while
 * the clamping goes on.
 */
#include "world/camera/camera_ctrl.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/engine.h"

namespace pluvenna {
namespace {

constexpr float kDragDivisor = 0.02f;
constexpr float kGlideFactor = 0.002f;
constexpr float kSpreadPerNotch = 25;
constexpr float kZoomMargin = 0.001f;
// In unit-focus mode the view may reach this far below the origin.
constexpr float kFocusOverhang = 3;

}  // namespace

CameraCtrl* CameraCtrl::getInstance() {
  static Handle<CameraCtrl> instance;
  if (!instance) instance = Engine::Instance->FindComponent<CameraCtrl>();
  return instance;
}

void CameraCtrl::Update() {
  if (unitFocusMode || buildMode) return inertia.Stop();
  inertia.Track();
  const Vec2 drag = Input::Delta() * (cam->fieldOfView / kDragDivisor) * kDragStepSeconds;
  Move(-drag - inertia.Glide(mInertiaDuration) * kGlideFactor);
  if (Input::Wheel() != 0) {
    const auto [before, after] = Fingers::Opening(Input::Position(), Input::Wheel() * kSpreadPerNotch);
    Pinch(before, after);
  }
}

void CameraCtrl::Pinch(const Fingers& before, const Fingers& after) {
  if (unitFocusMode || buildMode) return;
  const Vec3 offsetBefore = before.OffsetFromCenter(cam->fieldOfView);
  orthographicSize =
      std::clamp(orthographicSize + (before.Spread() - after.Spread()) * zoomSpeed, minZoom, maxZoom);
  cam->fieldOfView = orthographicSize - kZoomMargin;
  // The midpoint's offset is measured before and after the zoom, each at its own field of view, so
  // one move covers both the zoom and the fingers' travel.
  Move(GetNode().Rotation() * (offsetBefore - after.OffsetFromCenter(cam->fieldOfView)));
}

Rect CameraCtrl::LevelBounds() const {
  const Vec2 extent = cam->fieldOfView * Vec2(kCanvasWidth / kCanvasHeight, 1);
  // With the default map and a field of view of 5, y runs from 1 + 5 = 6 to 17 - 5 = 12; in
  // unit-focus mode it starts at -3 + 5 = 2.
  const Vec2 start{mapStartWidth, unitFocusMode ? -kFocusOverhang : mapStartHeight};
  return {start + extent, Vec2(mapEndWidth, mapEndHeight) - extent};
}

void CameraCtrl::LateUpdate() {
  const Rect bounds = LevelBounds();
  const Vec2 position = GetNode().Position();
  Move(glm::clamp(position, bounds.min, bounds.max) - position);
}

void CameraCtrl::Move(Vec2 offset) { GetNode().SetPosition(GetNode().Position() + Vec3(offset, 0)); }

}  // namespace pluvenna
