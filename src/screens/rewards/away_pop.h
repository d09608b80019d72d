// The window that pays the hearts which the slimes gathered while the player was away.
#pragma once

#include "data/cost.h"
#include "shell/fade_behaviour.h"

namespace pluvenna {

class VellText;

class AwayPop : public FadeBehaviour {
 public:
  // Each slime pays its reward once in this many seconds of absence.
  static constexpr float kSecondsPerReward = 30;

  VellText* desc = nullptr;
  VellText* heartCount = nullptr;
  VellText* adsCount = nullptr;
  // A reward is waiting to be offered or taken.
  bool poss = false;

  // `time` is the absence in seconds.
  void Initialize(float time);
  void Refresh();

  // Both pay once and close the window. Closing it in any other way forfeits the reward.
  void Reward() { Pay(cost); }
  void RewardAds();

 private:
  void Showing() override { Refresh(); }
  void Hiding() override { poss = false; }
  void Pay(const Cost& hearts);

  float awayTime = 0;
  Cost cost;
};

}  // namespace pluvenna
