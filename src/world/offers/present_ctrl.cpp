/*
 * Shows a present box and takes it away in two steps: Hide blocks taps and starts the burst, and a
 * delayed ObjHide then switches the node off.
 */
#include "world/offers/present_ctrl.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "screens/rewards/present_pop.h"
#include "world/audio_manager.h"

namespace pluvenna {
namespace {

constexpr float kVanishingTime = 3;

}  // namespace

void PresentCtrl::Show() {
  // An ObjHide still pending from an earlier Hide would switch the box off again after this.
  vanishing.Stop();
  collider->SetEnabled(true);
  effect->SetActive(false);
  GetNode().SetActive(true);
  if (anim) anim->Play(kShowState);
}

void PresentCtrl::Hide() {
  collider->SetEnabled(false);
  effect->SetActive(true);
  if (anim) anim->Play(kHideState);
  // A second Hide restarts the wait.
  vanishing.Stop();
  vanishing = Invoke(kVanishingTime, &PresentCtrl::ObjHide);
}

void PresentCtrl::ObjHide() {
  collider->SetEnabled(false);
  effect->SetActive(false);
  GetNode().SetActive(false);
}

void PresentCtrl::ShowOffer() {
  PlayUiButtonSound();
  PresentPop& window = *GameManager::Instance->mPresentPop;
  window.Initialize(index);
  window.Show();
}

}  // namespace pluvenna
