/*
 * Connects the animator's events to the slime that wears the skin. Start registers one handler per
 * event, and each handler passes its event straight to the SlimeCtrl. Both `slime` and `anim` have
 * to be set before Start runs, because a skin without a slime registers nothing.
 */
#include "core/slime/slime_setting.h"

#include "core/slime/slime_anim.h"
#include "core/slime/slime_ctrl.h"
#include "engine/animation/animator.h"

namespace pluvenna {

void SlimeSetting::CreateEnd() { slime->CreateEnd(); }
void SlimeSetting::ActivityAnimEnd() { slime->ActivityAnimationEnd(); }
void SlimeSetting::PartsOn(int index) { slime->PartsOnOff(index, true); }
void SlimeSetting::PartsOff(int index) { slime->PartsOnOff(index, false); }
// The event carries a whole number, while the slime takes a float.
void SlimeSetting::ShapeKeyEye(int value) { slime->ShapeKeyEye(static_cast<float>(value)); }
void SlimeSetting::ShapeKeyMouth(int value) { slime->ShapeKeyMouth(static_cast<float>(value)); }
void SlimeSetting::CollectionWait() { slime->CollectionWait(); }
void SlimeSetting::CollectionStart() { slime->CollectionStart(); }
// Marks the photo moment as over and withdraws the camera button if this slime is in focus.
void SlimeSetting::CollectionEnd() { slime->CollectionEnd(); }

void SlimeSetting::Start() {
  // A skin that only sits for a portrait has no slime to report to.
  if (!slime) return;
  // The handlers use `slime` without testing it again, so it must stay set once they are
  // registered.
  anim->On(slime_event::kCreateEnd, *this, &SlimeSetting::CreateEnd);
  anim->On(slime_event::kActivityAnimEnd, *this, &SlimeSetting::ActivityAnimEnd);
  anim->On(slime_event::kPartsOn, *this, &SlimeSetting::PartsOn);
  anim->On(slime_event::kPartsOff, *this, &SlimeSetting::PartsOff);
  anim->On(slime_event::kShapeKeyEye, *this, &SlimeSetting::ShapeKeyEye);
  anim->On(slime_event::kShapeKeyMouth, *this, &SlimeSetting::ShapeKeyMouth);
  anim->On(slime_event::kCollectionWait, *this, &SlimeSetting::CollectionWait);
  anim->On(slime_event::kCollectionStart, *this, &SlimeSetting::CollectionStart);
  anim->On(slime_event::kCollectionEnd, *this, &SlimeSetting::CollectionEnd);
}

}  // namespace pluvenna
