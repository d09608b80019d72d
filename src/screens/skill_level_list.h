// One row of its panel.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class SkillLevelList : public Component {
 public:
  Node* buttonObj = nullptr;
};

}  // namespace pluvenna
