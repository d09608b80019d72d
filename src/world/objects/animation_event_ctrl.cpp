/*
 * On waking, ties the node's two clip events to the methods that raise the signals, or does
 * nothing without a ClipPlayer.
 */
#include "world/objects/animation_event_ctrl.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"

namespace pluvenna {

void AnimationEventCtrl::Awake() {
  ClipPlayer* player = GetNode().Get<ClipPlayer>();
  if (!player) return;
  player->On("Call", *this, &AnimationEventCtrl::Call);
  player->On("Call2", *this, &AnimationEventCtrl::Call2);
}

}  // namespace pluvenna
