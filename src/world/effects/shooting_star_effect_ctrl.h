// The shooting-star skill's effect: night falls, and stars shower into the sea.
#pragma once

#include <span>

#include "base/math.h"
#include "world/effects/skill_effect.h"

namespace pluvenna {

class ParticleSystem;

class ShootingStarEffectCtrl : public SkillEffect {
 public:
  Node* spotLightObj = nullptr;
  Node* lightRayObj = nullptr;
  Node* seaObj = nullptr;
  Node* shootingObj = nullptr;
  Node* starObj = nullptr;
  Animation* lightAnim = nullptr;
  Animation* spotLightAnim = nullptr;
  Animation* moutineAnim = nullptr;
  Animation* litghtRayAnim = nullptr;
  Animation* seaAnim = nullptr;
  ParticleSystem* shootingParticle = nullptr;

  ShootingStarEffectCtrl() : SkillEffect(SKILL_TYPE::SHOOTING) {}

 private:
  static constexpr Atmosphere kNight{{109, 111, 111, 255}, {0, 0, 0, 0}};

  void Arrive() override;
  void Leave() override;
  void PutAway() override;

  Routine ColorChange();
  void ShootingEmittStop();
};

// Turns every shooting star that reaches the water into a wave and a splash.
class NightWaterCtrl : public Component {
 public:
  // Its trigger volume is the water.
  ParticleSystem* part = nullptr;

 private:
  void Awake() override;
  void Splash(std::span<const Vec3> enter);
};

}  // namespace pluvenna
