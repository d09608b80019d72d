/*
 * Arriving brings on the clouds and the changes of sky and light, and a timer adds rain, hearts
 * and sound three seconds later. Leaving stops those three at once and plays the matching hide
 * clips, while putting away only stops them.
 */
#include "world/effects/rain_effect_ctrl.h"

#include "engine/animation/animation.h"
#include "world/audio_manager.h"

namespace pluvenna {
namespace {

constexpr float kRainBegins = 3;
constexpr float kRainVolume = 0.3f;

}  // namespace

void RainEffectCtrl::Arrive() {
  cloudGroup->SetActive(true);
  cloudAnim->Play("RainEffectCloudShow");
  bgCloudAnim->Play("RainEffectBgCloudShow");
  bgSkyAnim->Play("RainEffectSkyShow");
  lightAnim->Play("RainEffectLightShow");
  Invoke(kRainBegins, &RainEffectCtrl::RainObjShow);
}

void RainEffectCtrl::RainObjShow() {
  rainGroup->SetActive(true);
  heartGroup->SetActive(true);
  AudioManager::Instance->PlayClip2D(AUDIO_STATE::RAIN_EFFECT, kRainVolume, true);
}

void RainEffectCtrl::Leave() {
  StopRain();
  // The cloud group stays active here, since the clips only begin to play now.
  cloudAnim->Play("RainEffectCloudHide");
  bgCloudAnim->Play("RainEffectBgCloudHide");
  bgSkyAnim->Play("RainEffectSkyHide");
  lightAnim->Play("RainEffectLightHide");
}

void RainEffectCtrl::PutAway() { StopRain(); }

void RainEffectCtrl::StopRain() {
  // The sound is played by the audio manager, so deactivating the groups would not silence it.
  AudioManager::Instance->StopClip(AUDIO_STATE::RAIN_EFFECT);
  rainGroup->SetActive(false);
  heartGroup->SetActive(false);
}

}  // namespace pluvenna
