// The window that thanks the player for registering early, and names the reward.
#pragma once

#include <string_view>

#include "shell/fade_behaviour.h"

namespace pluvenna {

class VellText;

class PreRewardPop : public FadeBehaviour {
 public:
  VellText* descText = nullptr;
  VellText* rewardText = nullptr;
  // It has been prepared, and not shown since.
  bool showReady = false;

  void Initialize(std::string_view desc, std::string_view rewardDesc);

 private:
  void Showing() override { showReady = false; }
};

}  // namespace pluvenna
