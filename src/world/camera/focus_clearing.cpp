// The clearing around a followed slime (engine/graphics/clearing.h). The camera follows from far off and low
// down, so trees, rides and props stand between it and the slime wherever the slime goes; rather than keep
// them off every way, the scenery gives way to the slime. Other slimes still pass in front.
#include "core/slime/slime_ctrl.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/scene/time.h"
#include "world/camera/camera_controller.h"

namespace pluvenna {
namespace {

// A slime is about 0.8 wide, and squashes, stretches and holds its props out a little beyond that.
constexpr float kClearingRadius = 1.1f;
// Fading in and out takes as long as the zoom onto the slime.
constexpr float kFadeSeconds = 0.35f;

}  // namespace

void CameraController::UpdateClearing() {
  if (mSlime) clearedSlime = mSlime;
  const float step = Time::Delta() / kFadeSeconds;
  clearingShare = std::clamp(clearingShare + (mSlime ? step : -step), 0.0f, 1.0f);
  if (!clearedSlime || clearedSlime->bakeObj.empty() || clearingShare == 0) {
    clearedSlime = nullptr;
    cam->clearing = {};
    return;
  }
  // The middle of the body as it is posed now, which strays far from its root bone in some animations.
  const auto* body = clearedSlime->bakeObj.front()->Get<SkinnedMeshRenderer>();
  cam->clearing = {.center = body->WorldBounds().Center(),
                   .radius = kClearingRadius,
                   .strength = SmoothStep(0, 1, clearingShare)};
}

}  // namespace pluvenna
