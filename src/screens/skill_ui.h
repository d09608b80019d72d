// The panel of skills and upgrades.
#pragma once

#include <vector>

#include "data/slime_enums.h"
#include "shell/panel_behaviour.h"

namespace pluvenna {

class SkillButtonList;
class SkillLevelList;

class SkillUi : public PanelBehaviour {
 public:
  std::vector<SkillLevelList*> mOrderList;
  std::vector<SkillButtonList*> mSkillList;

  void Initialize() override;

  // Using a skill: core/skills.cpp. The skill must be learned. While another runs, nothing happens.
  void UseSkill(SKILL_TYPE type);
  void Skill1() { UseSkill(SKILL_TYPE::RAIN); }
  void Skill2() { UseSkill(SKILL_TYPE::SHOOTING); }
  void Skill3() { UseSkill(SKILL_TYPE::WIND); }
  // The skill's effect has faded out: starts its cooldown and releases the slimes that watched.
  void SkillEnd(SKILL_TYPE type);
};

}  // namespace pluvenna
