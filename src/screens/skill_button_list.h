// One row of its panel.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class SkillButtonList : public Component {
 public:
  Node* buttonObj = nullptr;
};

}  // namespace pluvenna
