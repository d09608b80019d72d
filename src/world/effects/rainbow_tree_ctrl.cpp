/*
 * Runs each birth as a chain of timed calls. Show queues a key, raises the tree if its node is
 * inactive, and schedules the sound, the burst and the birth at 1, 5 and 9.5 seconds. The birth
 * takes the oldest key and starts that slime's animation, and Hide plays the closing clips before
 * ObjectHide switches the nodes off 3 seconds later.
 */
#include "world/effects/rainbow_tree_ctrl.h"

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "world/audio_manager.h"
#include "world/effects/counted_chime.h"

namespace pluvenna {

void RainbowTreeCtrl::Show(const std::string& index) {
  isShow = true;
  slimeIndex.push_back(index);
  // A Show while the tree is up adds a key and three more calls, but does not start the rising
  // clips again.
  if (!GetNode().ActiveSelf()) Rise();
  Invoke(kSoundTime, &RainbowTreeCtrl::TreeCreateSound);
  Invoke(kBurstTime, &RainbowTreeCtrl::CreateEffectShow);
  Invoke(kBirthTime, &RainbowTreeCtrl::CreateSlimeShow);
}

void RainbowTreeCtrl::Rise() {
  GetNode().SetActive(true);
  anim->Play("Show");
  rayAnim->Play("LightRayShow");
  lightAnim->Play("LightShow");
  // Kept for Hide, so that the light's closing clip plays only if its opening clip did, even when
  // a skill has begun or ended in between.
  skillUse = GameManager::Instance->AnySkillInUse();
  if (!skillUse) globalLightAnim->Play("ShootingEffectLightShow");
  particle->Play();
}

void RainbowTreeCtrl::TreeCreateSound() { AudioManager::Instance->OneShotAudio(AUDIO_STATE::TREE_CREATE, 1); }

void RainbowTreeCtrl::CreateEffectShow() {
  createEffectAnim->GetNode().SetActive(true);
  createEffectAnim->Play("CreateEffectShow");
  StartRoutine(PlayNumaberSound(kChimeTicks, kSoftTickVolume));
}

void RainbowTreeCtrl::CreateSlimeShow() {
  createEffectAnim->Play("CreateEffectHide");
  SlimeCtrl* const* slime = GameManager::Instance->mSlimeCtrl.Find(slimeIndex.front());
  // The key leaves the queue whether or not its slime was found, or the next birth would meet it
  // again.
  slimeIndex.pop_front();
  if (slime) {
    (*slime)->CreateAnim();
  } else {
    // Removed while it waited. Nobody else would end the show, and no slime could be bought again.
    Hide();
  }
}

void RainbowTreeCtrl::Hide() {
  anim->Play("Hide");
  rayAnim->Play("LightRayHide");
  lightAnim->Play("LightHide");
  if (!skillUse) globalLightAnim->Play("ShootingEffectLightHide");
  particle->Stop();
  Invoke(kSinkSeconds, &RainbowTreeCtrl::ObjectHide);
}

void RainbowTreeCtrl::ObjectHide() {
  isShow = false;
  createEffectAnim->GetNode().SetActive(false);
  GetNode().SetActive(false);
}

}  // namespace pluvenna
