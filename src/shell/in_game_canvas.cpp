#include "shell/in_game_canvas.h"

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/speak_heart_ui.h"
#include "core/slime/speak_ui.h"
#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/ui/rect_transform.h"
#include "shell/present_ui.h"
#include "world/camera/camera_controller.h"
#include "world/offers/present_ctrl.h"

namespace pluvenna {

void InGameCanvas::UiUpdate() {
  constexpr float kDesignedFieldOfView = 20;
  cameraScaleValue = kDesignedFieldOfView / CameraController::Instance->cam->fieldOfView;

  const GameManager& game = *GameManager::Instance;
  for (const auto& [key, bubble] : game.mSpeakUi) {
    if (!bubble->isShow) continue;
    Place(*bubble->rect, game.mSlimeCtrl.at(key)->Bone().Position());
    bubble->timer = std::max(bubble->timer - Time::Delta(), 0.0f);
    if (bubble->timer == 0) bubble->Hide();
  }
  for (const auto& [key, bubble] : game.mSpeakHeartUi) {
    // A heart bubble stays listed after its slime has been removed.
    if (SlimeCtrl* const* slime = game.mSlimeCtrl.Find(key)) {
      Place(*bubble->rect, (*slime)->Bone().Position() + heartInter);
    }
  }
  for (const auto& [key, icon] : game.mPresentUi) {
    if (icon->isShow) Place(*icon->rect, game.mPresentCtrl[icon->index]->GetNode().Position() + presentInter);
  }
}

// The parents cover the canvas, so an element's position counts from the middle of the screen.
void InGameCanvas::Place(RectTransform& element, Vec3 point) const {
  const Vec3 onScreen = CameraController::Instance->cam->WorldToScreenPoint(point);
  // What lies behind the camera projects to a mirror image in front of it.
  const bool behind = onScreen.z <= 0;
  element.SetAnchoredPosition(behind ? -kCanvasSize * 2.0f : Vec2(onScreen) - kCanvasSize / 2.0f);
  element.GetNode().SetLocalScale(cameraScaleValue);
}

}  // namespace pluvenna
