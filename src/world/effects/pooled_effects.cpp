/*
 * Starts an effect's looks and a timer, whose AutoHide then goes through the manager to put the
 * effect away. The two creation bursts also start the counted chime, with loud ticks for the one
 * in mid-air and soft ones for rides.
 */
#include "world/effects/pooled_effects.h"

#include "world/effects/counted_chime.h"
#include "world/effects/effect_manager.h"

namespace pluvenna {
namespace {

constexpr float kTouchSeconds = 2;
constexpr float kBurstSeconds = 7;
constexpr float kLoudTickVolume = 1;

}  // namespace

void Replay(Node& effect) {
  if (!effect.ActiveSelf()) return effect.SetActive(true);
  // Activating a node that is active already would restart nothing, so each child is switched off
  // and on again.
  for (const auto& looks : effect.Children()) {
    looks->SetActive(false);
    looks->SetActive(true);
  }
}

void PooledEffect::ShowFor(float seconds) {
  Replay(GetNode());
  Invoke(seconds, &PooledEffect::AutoHide);
}

void SlimeTouchEffectCtrl::Show() { ShowFor(kTouchSeconds); }

// Hide alone would leave the effect parented to the slime; the manager's call also takes it back.
void SlimeTouchEffectCtrl::AutoHide() { EffectManager::Instance->SlimeTouchEffectHide(index); }

void RidesCreateEffectCtrl::Show() {
  ShowFor(kBurstSeconds);
  StartRoutine(PlayNumaberSound(kChimeTicks, kSoftTickVolume));
}

void RidesCreateEffectCtrl::AutoHide() { EffectManager::Instance->RidesCreateEffectHide(index); }

void GargoCreateEffectCtrl::Show() {
  ShowFor(kBurstSeconds);
  StartRoutine(PlayNumaberSound(kChimeTicks, kLoudTickVolume));
}

void GargoCreateEffectCtrl::AutoHide() { EffectManager::Instance->GargoCreateEffectHide(); }

}  // namespace pluvenna
