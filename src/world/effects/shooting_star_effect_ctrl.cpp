/*
 * Plays the night sky and the star shower along the skill's timeline. Arrive switches the parts on
 * and starts ColorChange, which fades to night before it lets the stars fall, while a separate
 * timer ends their emission. Leave plays the closing clips and fades back to day, and PutAway
 * switches off the remaining nodes. NightWaterCtrl works apart from this, answering particles that
 * enter its volume.
 */
#include "world/effects/shooting_star_effect_ctrl.h"

#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "world/audio_manager.h"
#include "world/effects/effect_manager.h"

namespace pluvenna {
namespace {

// The shower thickens by one star at a time.
constexpr int kFirstStarLimit = 10;
constexpr int kLastStarLimit = 24;
constexpr float kThickeningInterval = 0.1f;

constexpr float kSplashVolume = 0.05f;

}  // namespace

void ShootingStarEffectCtrl::Arrive() {
  for (Node* part : {spotLightObj, lightRayObj, seaObj, starObj}) part->SetActive(true);
  bgCloudAnim->Play("ShootingEffectBgCloudShow");
  bgSkyAnim->Play("ShootingEffectSkyShow");
  lightAnim->Play("ShootingEffectLightShow");
  spotLightAnim->Play("ShootingEffectSpotShow");
  moutineAnim->Play("ShootingEffecMTShow");
  litghtRayAnim->Play("ShootingEffecLRShow");
  seaAnim->Play("ShootingEffecSeaShow");
  // With a skill of 20 seconds, emission stops at 16.5, the ending starts at 18 and the nodes go
  // off at 20, so stars already falling have 3.5 seconds left.
  Invoke(SkillTime() - kEmissionLead, &ShootingStarEffectCtrl::ShootingEmittStop);
  StartRoutine(ColorChange());
}

Routine ShootingStarEffectCtrl::ColorChange() {
  co_await FadeAtmosphere(kDay, kNight);
  co_await Seconds(kParticleDelay);
  // Arrive leaves this node off, so the shower waits for the 2 second fade and the 1 second delay.
  shootingObj->SetActive(true);
  // Set again on each use, because the loop below leaves the limit at 24. It climbs there in 14
  // steps, over about 1.4 seconds.
  shootingParticle->maxParticles = kFirstStarLimit;
  shootingParticle->Play();
  while (shootingParticle->maxParticles < kLastStarLimit) {
    ++shootingParticle->maxParticles;
    co_await Seconds(kThickeningInterval);
  }
}

void ShootingStarEffectCtrl::ShootingEmittStop() { shootingParticle->Stop(); }

void ShootingStarEffectCtrl::Leave() {
  starObj->SetActive(false);
  bgCloudAnim->Play("ShootingEffectBgCloudHide");
  bgSkyAnim->Play("ShootingEffectSkyHide");
  lightAnim->Play("ShootingEffectLightHide");
  spotLightAnim->Play("ShootingEffectSpotHide");
  moutineAnim->Play("ShootingEffecMTHide");
  litghtRayAnim->Play("ShootingEffecLRHide");
  seaAnim->Play("ShootingEffecSeaHide");
  ColorChangeHide(kNight);
}

void ShootingStarEffectCtrl::PutAway() {
  // Leave has already switched starObj off.
  for (Node* part : {seaObj, lightRayObj, spotLightObj, shootingObj}) part->SetActive(false);
}

void NightWaterCtrl::Awake() { part->entered.Subscribe(*this, &NightWaterCtrl::Splash); }

void NightWaterCtrl::Splash(std::span<const Vec3> enter) {
  // One sound for the whole batch, but a wave for each point in it.
  AudioManager::Instance->OneShotAudio(AUDIO_STATE::SHOOTING_EFFECT, kSplashVolume);
  for (const Vec3 place : enter) EffectManager::Instance->ShootingWaveShow(place);
}

}  // namespace pluvenna
