/*
 * Runs the camera moves that the player doesn't steer by hand. Cuts set a shot at once, StartMove
 * blends towards a fixed one, and Follow keeps after a node that may itself be moving. They write
 * to the same position and field of view, so a new focus stops the old one and the zoom out first.
 * SlimeFocusOut doesn't stop Follow, so SlimeFocusEnd has to come before it.
 */
#include <array>

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/speak_heart_ui.h"
#include "data/table_sizes.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/scene/tween.h"
#include "world/camera/camera_controller.h"
#include "world/effects/rainbow_tree_ctrl.h"
#include "world/objects/building_ctrl.h"

namespace pluvenna {
namespace {

using Shot = CameraController::Shot;

// One shot per background level, with the level as index.
constexpr std::array<Shot, kBackgroundCount> kBackgroundShots{{
    {{0, 0, 0}, 70},
    {{-8.950001f, 15.11f, -47.35001f}, 21.5f},
    {{-2.899999f, 15.11f, -22.95f}, 50},
    {{16.12143f, 15.11f, -43.34999f}, 23.5f},
    {{-12.74001f, 15.11f, -32.50001f}, 36},
    {{13.45f, 15.11f, -18.66f}, 33.5f},
    {{8.549996f, 15.11f, -50.80001f}, 30.5f},
    {{-2.44f, 15.11f, -55.95f}, 23},
    {{-9.450003f, 15.11f, -58.54996f}, 20},
    {{1.850002f, 15.11f, -62.92852f}, 24},
}};

constexpr float kHeight = 15;
constexpr Vec3 kWideShotPosition{0, kHeight, -45};
constexpr float kPurchaseDistance = 38.5f;
constexpr float kRideFieldOfView = 8;
constexpr float kTreeFieldOfView = 14.5f;
constexpr float kFocusFieldOfView = 8;
constexpr float kFocusOutFieldOfView = 10;
// How far the camera backs away while the bottom menu is open.
constexpr float kMenuDistance = 3;

// A move arrives at a progress of 1 and holds its target a little longer.
constexpr float kProgressPerSecond = 3;
constexpr float kZoomEnd = 1.1f;
constexpr float kMoveEnd = 1.2f;

// A move lasts 1.2 / 3 = 0.4 seconds. Its share is stretched to a progress of up to 1.2, so steps
// also receive values above 1.
Routine Progress(std::function<void(float)> step) {
  return Tween(kMoveEnd / kProgressPerSecond,
               [step = std::move(step)](float share) { step(share * kMoveEnd); });
}

Shot PurchaseShot(const Node& bought, float fieldOfView) {
  const Vec3 place = bought.Position();
  // A purchase at x 10 and z 5 is seen from x 10, height 15 and z -33.5; its own height plays no
  // part.
  return {{place.x, kHeight, place.z - kPurchaseDistance}, fieldOfView};
}

}  // namespace

Shot CameraController::BackgroundShot(int level) { return kBackgroundShots.at(level); }

Shot CameraController::PresentShot() const { return {GetNode().Position(), cam->fieldOfView}; }

void CameraController::Cut(const Shot& shot) {
  GetNode().SetPosition(shot.position);
  cam->fieldOfView = shot.fieldOfView;
}

void CameraController::Blend(const Shot& from, const Shot& to, float progress) {
  Cut({Lerp(from.position, to.position, progress), Lerp(from.fieldOfView, to.fieldOfView, progress)});
  // The pan rectangle depends on the field of view, so it is brought up to date with it.
  CalculateLevelBounds();
}

Task CameraController::StartMove(const Shot& target) {
  const auto step = [this, start = PresentShot(), target](float time) { Blend(start, target, time); };
  return StartRoutine(Progress(step));
}

void CameraController::SlimeFocusZoom(Node& trs) {
  SlimeFocusOutRoutine.Stop();
  SlimeFocusRoutine.Stop();
  SlimeFocusRoutine = StartRoutine(Follow(&trs));
}

// Once it has zoomed in, it leaves the field of view to the player.
Routine CameraController::Follow(Handle<Node> trs) {
  const Shot start = PresentShot();
  for (float time = 0; trs;) {
    // Worked out anew each frame, so the shot keeps up with a moving node and with uiHeight while
    // the menu slides.
    const Vec3 target = trs->Position() + kFocusOffset - uiHeight * kForward;
    if (time < kZoomEnd) {
      time += kProgressPerSecond * Time::Delta();
      Blend(start, {target, kFocusFieldOfView}, time);
    } else {
      GetNode().SetPosition(target);
    }
    co_await NextFrame();
  }
}

void CameraController::SlimeFocusEnd() {
  // A local pointer outlasts mSlime, which ReleaseFocus clears as part of MoveModeEnd.
  if (SlimeCtrl* slime = mSlime) {
    GameManager::Instance->mSpeakHeartUi.at(slime->mStrIndex)->FocusingRel();
    slime->Deselect();
    slime->MoveModeEnd();
  }
  if (mFocusObj) mFocusObj->MoveModeEnd();
  SlimeFocusRoutine.Stop();
}

void CameraController::ReleaseFocus() {
  line->SetEnabled(false);
  // Gives panning back, and lets LateUpdate hold the camera inside the pan rectangle again.
  mMoveStop = false;
  mSlimeMoveMode = false;
  mSlime = nullptr;
  mFocusObj = nullptr;
}

void CameraController::SlimeFocusOut() {
  const Vec3 position = GetNode().Position();
  SlimeFocusOutRoutine.Stop();
  SlimeFocusOutRoutine = StartMove({{position.x, kHeight, position.z}, kFocusOutFieldOfView});
}

void CameraController::EffectZoomOut() { StartMove({kWideShotPosition, maxFov}); }

void CameraController::MakeRoomForMenu(bool opening) {
  const float distance = opening ? kMenuDistance : 0;
  UiSlideRoutine.Stop();
  // Follow sets the position every frame and would undo a slide, so here only uiHeight is eased:
  // from 0 to 3 on opening, from 3 to 0 on closing.
  if (SlimeFocusRoutine.Running()) {
    const auto ease = [this, distance](float time) {
      uiHeight = Lerp(kMenuDistance - distance, distance, time);
    };
    UiSlideRoutine = StartRoutine(Progress(ease));
    return;
  }

  uiHeight = distance;
  if (SlimeFocusOutRoutine.Running()) return SlimeFocusOut();
  // A camera without a focus is slid by 3 itself: back on opening, forward on closing.
  const Vec3 start = GetNode().Position();
  const Vec3 target = start + (opening ? -kMenuDistance : kMenuDistance) * kForward;
  UiSlideRoutine = StartRoutine(Progress([this, start, target](float time) {
    GetNode().SetPosition(Lerp(start, target, time));
    CalculateLevelBounds();
  }));
}

void CameraController::BackgroundLevelUpMove() {
  // The level must already have been raised, or the shot shows the piece before it.
  Cut(BackgroundShot(GameManager::Instance->mUserInfoData.backgroundlevel));
}

void CameraController::RidesCreateMove(int /*index*/, std::string_view strIndex) {
  Cut(PurchaseShot(GameManager::Instance->mBuildingCtrl.at(strIndex)->GetNode(), kRideFieldOfView));
}

void CameraController::SlimeCreateMove() {
  Cut(PurchaseShot(GameManager::Instance->mRainbowTreeCtrl->GetNode(), kTreeFieldOfView));
}

}  // namespace pluvenna
