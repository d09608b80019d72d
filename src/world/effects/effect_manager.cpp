/*
 * Shows effects from fixed sets of instances and puts them away again. Initialize takes the pooled
 * ones, hidden, into their slots; a rotating show then uses the slot under its kind's index and
 * moves that index on. Touch and ride effects know their slot, which comes back as the argument of
 * the matching hide. Rain, shooting star and wind light have a single controller each, and calls
 * are passed straight to it.
 */
#include "world/effects/effect_manager.h"

#include "world/effects/heart_effects.h"
#include "world/effects/pooled_effects.h"
#include "world/effects/rain_effect_ctrl.h"
#include "world/effects/shooting_star_effect_ctrl.h"
#include "world/effects/wind_light_effect_ctrl.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

constexpr float kWaveHeight = -0.6f;
constexpr Vec3 kGargoCreateLift{0, 2.2f, 0};
constexpr Vec3 kRidesCreateLift{0, 0.35f, 0};

template <class Instances>
auto TakeNext(const Instances& instances, int& index) {
  // The exchange yields the old index while it stores the next one, so three instances are taken
  // as 0, 1, 2, 0. The set must not be empty, because its size is the divisor.
  return instances.at(std::exchange(index, (index + 1) % instances.size()));
}

Node& TakeHidden(std::string_view key, Node& parent) {
  Node& instance = *PoolingManager::Instance->Instantiate(key, parent);
  // Left inactive, so that nothing plays until a show, and so that the first Replay only has to
  // activate it.
  instance.SetActive(false);
  return instance;
}

template <class Effect, class Slots>
void FillNumbered(Slots& slots, std::string_view key, Node& parent) {
  for (int i = 0; i < std::ssize(slots); ++i) {
    slots[i] = TakeHidden(key, parent).Get<Effect>();
    // When its time is up the effect hands this number back, so that the manager hides this very
    // instance and not the one shown last.
    slots[i]->index = i;
  }
}

}  // namespace

void EffectManager::Awake() {
  BecomeInstance();
  initialized = true;
}

void EffectManager::Initialize() {
  Node& trs = GetNode();
  FillNumbered<SlimeTouchEffectCtrl>(mSlimeTouchEffect, PoolingData::SLIME_TOUCH_EFFECT, trs);
  FillNumbered<RidesCreateEffectCtrl>(mRidesCreateEffectCtrl, PoolingData::RIDES_CREATE_EFFECT, trs);
  for (Node*& wave : mShootingWave) wave = &TakeHidden(PoolingData::SHOOTING_WAVE_EFFECT, trs);
  mGargoCreateEffectCtrl = TakeHidden(PoolingData::GARGO_CREATE_EFFECT, trs).Get<GargoCreateEffectCtrl>();

  // Unlike the others, the hearts come from the public lists, which must be filled by now: an
  // effect that misses this call has no sparkles or hearts to move.
  for (HeartEffectCtrl* effect : mHeartEffectCtrl) effect->Initialize();
  for (HeartTouchEffectCtrl* effect : mHeartTouchEffectCtrl) effect->Initialize();
}

void EffectManager::RainEffectShow() { mRainEffectCtrl->Show(); }
void EffectManager::RainEffectHide() { mRainEffectCtrl->Hide(); }
void EffectManager::ShootingEffectShow() { mShootingStarEffectCtrl->Show(); }
void EffectManager::ShootingEffectHide() { mShootingStarEffectCtrl->Hide(); }
void EffectManager::WindLightEffectShow() { mWindLightEffectCtrl->Show(); }
void EffectManager::WindLightEffectHide() { mWindLightEffectCtrl->Hide(); }

void EffectManager::ShootingWaveShow(Vec3 pos) {
  // Moved before it is replayed, so that a wave that is still playing restarts at the new place.
  Replay(TakeNext(mShootingWave, mShootingWaveIndex)->SetPosition({pos.x, kWaveHeight, pos.z}));
}

void EffectManager::SlimeTouchEffectShow(Node& parent) {
  SlimeTouchEffectCtrl* effect = TakeNext(mSlimeTouchEffect, mSlimeTouchEIndex);
  // The handle is empty once the effect has been destroyed along with its slime. The index has
  // already moved on, so only this turn of the rotation shows nothing.
  if (!effect) return;
  effect->GetNode().SetParent(parent, Keep::Local);
  effect->GetNode().SetLocalPosition(slimeEffectPos);
  effect->Show();
}

void EffectManager::SlimeTouchEffectHide(int index) {
  SlimeTouchEffectCtrl* effect = mSlimeTouchEffect.at(index);
  if (!effect) return;
  effect->Hide();
  // Back under the manager, the effect no longer shares the fate of the slime that it was lent to.
  effect->GetNode().SetParent(GetNode(), Keep::Local);
}

void EffectManager::HeartEffectShow(Vec2 pos, const std::string& heart) {
  TakeNext(mHeartEffectCtrl, mHeartIndex)->Show(pos, heart);
}

void EffectManager::HeartTouchEffectShow(Vec2 pos, int heart) {
  TakeNext(mHeartTouchEffectCtrl, mHeartTouchIndex)->Show(pos, heart);
}

void EffectManager::GargoCreateEffectShow(Vec3 pos) {
  mGargoCreateEffectCtrl->GetNode().SetPosition(pos + kGargoCreateLift);
  mGargoCreateEffectCtrl->Show();
}

void EffectManager::GargoCreateEffectHide() { mGargoCreateEffectCtrl->Hide(); }

void EffectManager::RidesCreateEffectShow(Vec3 pos) {
  RidesCreateEffectCtrl* burst = TakeNext(mRidesCreateEffectCtrl, mRidesCreateIndex);
  burst->GetNode().SetPosition(pos + kRidesCreateLift);
  burst->Show();
}

void EffectManager::RidesCreateEffectHide(int index) { mRidesCreateEffectCtrl.at(index)->Hide(); }

}  // namespace pluvenna
