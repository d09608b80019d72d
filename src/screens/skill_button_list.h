// The button that uses one skill. It comes from the pool, and SkillUi keeps it up to date.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class Animation;

class SkillButtonList : public Component {
 public:
  int index = 0;
  // The skill can be used now, and the game was online at the last redraw.
  bool poss = false;
  bool internet = false;
  Node* buttonObj = nullptr;
  Animation* iconAnim = nullptr;
  Animation* timerAnim = nullptr;

  // Defined in core/skills.cpp.
  void Click();
};

}  // namespace pluvenna
