/*
 * Plays the dusk, the moon, the tree and the blowing blossoms along the skill's timeline. Arrive
 * starts the opening clips at once, the light rays half a second later, and the blossoms with
 * their wind sound after the colours have faded. Leave plays the closing clips and fades back to
 * day, and PutAway stops what still runs.
 */
#include "world/effects/wind_light_effect_ctrl.h"

#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "world/audio_manager.h"

namespace pluvenna {
namespace {

constexpr float kRaysBegin = 0.5f;
constexpr float kWindVolume = 1;

}  // namespace

void WindLightEffectCtrl::Arrive() {
  for (Node* part : {moonObj, treeObj, blossomObj}) part->SetActive(true);
  bgCloudAnim->Play("WindEffectBgCloudShow");
  bgSkyAnim->Play("WindEffectSkyShow");
  moonAnim->Play("WindEffectMoonShow");
  treeAnim->Play("WindEffectTreeShow");
  Invoke(kRaysBegin, &WindLightEffectCtrl::LightRayShow);
  Invoke(SkillTime() - kEmissionLead, &WindLightEffectCtrl::ShootingEmittStop);
  StartRoutine(ColorChange());
}

// The rays' node is not among those that Arrive switches on, so it stays dark until this call.
void WindLightEffectCtrl::LightRayShow() {
  lightRayObj->SetActive(true);
  lightRayAnim->Play("WindEffectLRShow");
}

Routine WindLightEffectCtrl::ColorChange() {
  co_await FadeAtmosphere(kDay, kDusk);
  co_await Seconds(kParticleDelay);
  blossomParticle->Play();
  AudioManager::Instance->PlayClip2D(AUDIO_STATE::WINDRAY_EFFECT, kWindVolume, true);
}

void WindLightEffectCtrl::ShootingEmittStop() {
  blossomParticle->Stop();
  AudioManager::Instance->StopClip(AUDIO_STATE::WINDRAY_EFFECT);
}

void WindLightEffectCtrl::Leave() {
  bgCloudAnim->Play("WindEffectBgCloudHide");
  bgSkyAnim->Play("WindEffectSkyHide");
  moonAnim->Play("WindEffectMoonHide");
  lightRayAnim->Play("WindEffectLRHide");
  treeAnim->Play("WindEffectTreeHide");
  ColorChangeHide(kDusk);
}

void WindLightEffectCtrl::PutAway() {
  // An early ending cancels the timer that would have made this call, and the wind sound would
  // play on. After a full run it merely stops both a second time.
  ShootingEmittStop();
  for (Node* part : {moonObj, lightRayObj, treeObj, blossomObj}) part->SetActive(false);
}

}  // namespace pluvenna
