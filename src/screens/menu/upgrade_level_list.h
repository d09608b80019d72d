// The row of one upgrade, and the window that confirms a level priced in cash. An upgrade is either a
// rewarded ad with a cooldown, or something that is levelled up like a skill.
#pragma once

#include "screens/menu/level_row.h"
#include "screens/menu/purchase_pop.h"

namespace pluvenna {

class UpgradeLevelList : public LevelRow {
 public:
  // Two more faces of the button, for an ad that is ready and for one that is not.
  Node* adsObj = nullptr;
  VellText* adsText = nullptr;
  Node* cooltimeObj = nullptr;
  VellText* coolTimeText = nullptr;
  VellText* coolTimeValue = nullptr;

  void Draw(int upgrade);
  // The button of an ad's row, once a frame. Nothing for any other row.
  void DrawAdButton();
  void Click();

 private:
  void ShowFace(Node* face) override;
  void DrawAd();
  void DrawLevel();
};

class UpgradeLevelupPop : public PurchasePop {
 public:
  void Refresh() override;

 private:
  void Buy(std::function<void()> answered) override;
};

}  // namespace pluvenna
