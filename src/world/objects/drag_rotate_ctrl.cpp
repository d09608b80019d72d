/*
 * Converts pointer movement into turns of the target, each drag step measured from the position
 * noted by the one before.
 */
#include "world/objects/drag_rotate_ctrl.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace pluvenna {
namespace {

constexpr float kDegreesPerPixel = 0.7f;

}  // namespace

void DragRotateCtrl::OnPointerDown() { OnBeginDrag(Input::ScreenPosition()); }

void DragRotateCtrl::OnPointerDrag() { OnDrag(Input::ScreenPosition()); }

void DragRotateCtrl::OnDrag(Vec2 position) {
  const Vec2 posDelta = position - std::exchange(posPrev, position);
  const Vec3 up = target->Rotation() * kUp;
  // The near side follows the finger, whichever way up the model is.
  const float sense = glm::dot(up, kUp) >= 0 ? -1 : 1;
  // Only movement along the camera's right axis counts. For an upright model, 10 pixels that way
  // give 10 * -1 * 0.7 = -7 degrees.
  const float angle = glm::dot(Vec3(posDelta, 0), cam->Rotation() * kRight) * sense * kDegreesPerPixel;
  target->SetRotation(AngleAxis(angle, up) * target->Rotation());
}

}  // namespace pluvenna
