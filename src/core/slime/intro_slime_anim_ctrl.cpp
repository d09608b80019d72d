/*
 * Passes the eye and mouth events of the intro slime's animation on to its mesh as blend shape
 * weights.
 */
#include "core/slime/intro_slime_anim_ctrl.h"

#include "core/slime/slime_anim.h"
#include "core/slime/slime_ctrl.h"
#include "engine/animation/animator.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "world/batching_manager.h"

namespace pluvenna {

void IntroSlimeAnimCtrl::ShapeKeyEye(int value) {
  skin->SetBlendShapeWeight(BatchingManager::kEyes, static_cast<float>(value));
}

void IntroSlimeAnimCtrl::ShapeKeyMouth(int value) {
  skin->SetBlendShapeWeight(BatchingManager::kMouth, static_cast<float>(value));
}

void IntroSlimeAnimCtrl::Start() {
  // The handlers are attached only here, so slime and its anim must be set before Start runs.
  slime->anim->On(slime_event::kShapeKeyEye, *this, &IntroSlimeAnimCtrl::ShapeKeyEye);
  slime->anim->On(slime_event::kShapeKeyMouth, *this, &IntroSlimeAnimCtrl::ShapeKeyMouth);
}

}  // namespace pluvenna
