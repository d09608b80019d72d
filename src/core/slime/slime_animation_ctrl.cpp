/*
 * Subscribes three empty handlers to the animator's fusion events at start, so `slime` and its
 * `anim` must be set before then.
 */
#include "core/slime/slime_animation_ctrl.h"

#include "core/slime/slime_ctrl.h"
#include "engine/animation/animator.h"

namespace pluvenna {

void SlimeAnimationCtrl::Start() {
  slime->anim->On("FusionReceiveActionEnd", *this, &SlimeAnimationCtrl::FusionReceiveActionEnd);
  slime->anim->On("FusionSendEnd", *this, &SlimeAnimationCtrl::FusionSendEnd);
  slime->anim->On("FusionActionEnd", *this, &SlimeAnimationCtrl::FusionActionEnd);
}

}  // namespace pluvenna
