/*
 * Fills in both texts and marks the window as ready, until Showing clears the mark.
 */
#include "screens/rewards/pre_reward_pop.h"

#include "shell/vell_text.h"

namespace pluvenna {

void PreRewardPop::Initialize(std::string_view desc, std::string_view rewardDesc) {
  descText->SetText(desc);
  rewardText->SetText(rewardDesc);
  showReady = true;
  click = false;
}

}  // namespace pluvenna
