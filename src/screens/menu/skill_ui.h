// The panel of skills and upgrades: a strip of buttons that use the skills, over a row for each skill and
// each upgrade. Offline, a retry button takes the strip's place.
#pragma once

#include <vector>

#include "data/slime_enums.h"
#include "screens/menu/menu_panel.h"

namespace pluvenna {

class SkillButtonList;
class SkillLevelList;
class UpgradeLevelList;
class VellText;

class SkillUi : public MenuPanel {
 public:
  Node* buttonParent = nullptr;
  Node* internetObj = nullptr;
  VellText* internetText = nullptr;
  VellText* internetButtonText = nullptr;

  std::vector<SkillLevelList*> mOrderList;
  std::vector<SkillButtonList*> mSkillList;
  std::vector<UpgradeLevelList*> mUpgradeList;
  // The rows have been built.
  bool initialize = false;

  void Initialize() override;
  void Refresh() override;
  // Once a frame while the panel is open.
  void RefreshSecond(float timer);
  // The retry button.
  void InternetReConnect();

  // Using a skill: core/skills.cpp. The skill must be learned. While another runs, nothing happens. Its
  // cooldown starts with the use.
  void UseSkill(SKILL_TYPE type);
  void Skill1() { UseSkill(SKILL_TYPE::RAIN); }
  void Skill2() { UseSkill(SKILL_TYPE::SHOOTING); }
  void Skill3() { UseSkill(SKILL_TYPE::WIND); }
  // The skill's effect has faded out: frees the skill and releases the slimes that watched.
  void SkillEnd(SKILL_TYPE type);

 private:
  void Showing() override;
  void Hiding() override;

  bool reConnectClick = false;
};

}  // namespace pluvenna
