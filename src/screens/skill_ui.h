// The panel of skills and upgrades.
#pragma once

#include <vector>

#include "shell/panel_behaviour.h"

namespace pluvenna {

class SkillButtonList;
class SkillLevelList;

class SkillUi : public PanelBehaviour {
 public:
  std::vector<SkillLevelList*> mOrderList;
  std::vector<SkillButtonList*> mSkillList;

  void Initialize() override;
};

}  // namespace pluvenna
