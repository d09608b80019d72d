// The wind skill's effect: dusk falls, the moon and a great tree rise, and its blossoms blow over the island.
#pragma once

#include "world/effects/skill_effect.h"

namespace pluvenna {

class ParticleSystem;

class WindLightEffectCtrl : public SkillEffect {
 public:
  Node* moonObj = nullptr;
  Node* lightRayObj = nullptr;
  Node* treeObj = nullptr;
  Node* blossomObj = nullptr;
  Animation* moonAnim = nullptr;
  Animation* lightRayAnim = nullptr;
  Animation* treeAnim = nullptr;
  ParticleSystem* blossomParticle = nullptr;

  WindLightEffectCtrl() : SkillEffect(SKILL_TYPE::WIND) {}

 private:
  static constexpr Atmosphere kDusk{{231, 195, 171, 255}, {229, 89, 89, 0}};

  void Arrive() override;
  void Leave() override;
  void PutAway() override;

  Routine ColorChange();
  void LightRayShow();
  void ShootingEmittStop();
};

}  // namespace pluvenna
