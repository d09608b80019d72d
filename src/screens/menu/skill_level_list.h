// The row that learns and levels one skill, and the window that confirms a level priced in cash. The server
// keeps the levels.
#pragma once

#include "screens/menu/level_row.h"
#include "screens/menu/purchase_pop.h"

namespace pluvenna {

class SkillLevelList : public LevelRow {
 public:
  void Draw(int skill);
  void Click();
  bool Buying() const { return clickCheck; }
};

class SkillLevelupPop : public PurchasePop {
 public:
  void Refresh() override;

 private:
  void Buy(std::function<void()> answered) override;
};

}  // namespace pluvenna
