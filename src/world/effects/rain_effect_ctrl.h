// The rain skill's effect: dark clouds gather, and it pours rain and hearts.
#pragma once

#include "world/effects/skill_effect.h"

namespace pluvenna {

class RainEffectCtrl : public SkillEffect {
 public:
  Node* cloudGroup = nullptr;
  Node* rainGroup = nullptr;
  Node* heartGroup = nullptr;
  Animation* cloudAnim = nullptr;
  Animation* lightAnim = nullptr;

  RainEffectCtrl() : SkillEffect(SKILL_TYPE::RAIN) {}

 private:
  void Arrive() override;
  void Leave() override;
  void PutAway() override;

  void RainObjShow();
  void StopRain();
};

}  // namespace pluvenna
