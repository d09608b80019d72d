// What waits for the account that the server keeps: hearts held for purchases (core/held_prices.cpp), and
// claims of the achievements whose replies were lost. A claim names its achievement and not its level, so the
// server would pay one made again as the next level: until an account shows what it paid, it is not made
// again.

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "data/constants.h"
#include "screens/menu/rides_ui.h"
#include "screens/menu/skill_ui.h"
#include "screens/rewards/arch_ui.h"
#include "services/security_manager.h"

namespace pluvenna {

bool GameManager::ClaimInDoubt(std::string_view action, int index) const {
  return std::any_of(mUserInfoData.claimInDoubt.begin(), mUserInfoData.claimInDoubt.end(),
                     [&](const ClaimData& claim) { return claim.action == action && claim.index == index; });
}

void GameManager::DoubtClaim(std::string_view action, int index) {
  if (!ClaimInDoubt(action, index)) mUserInfoData.claimInDoubt.push_back({.action = action, .index = index});
  AskForAccount({});
}

bool GameManager::AwaitsAccount() const { return HoldsHearts() || !mUserInfoData.claimInDoubt.empty(); }

void GameManager::AskForAccount(std::function<void()> done) {
  if (!Online() || !AwaitsAccount() || askingForAccount) {
    if (done) done();
    return;
  }
  askingForAccount = true;
  // Any reply brings the account, and settles what waits for it on its way.
  SecurityManager::Instance->Request(ProcessType::REQUEST, ActionType::REQUEST, 0, 0,
                                     Owned(*this, [this, done = std::move(done)](bool) {
                                       askingForAccount = false;
                                       if (done) done();
                                     }));
}

void GameManager::SettleWithAccount() {
  const bool settled = SettleHeldPrices();
  const bool doubted = !std::exchange(mUserInfoData.claimInDoubt, {}).empty();
  if (!worldIsBuilt) return;
  if (settled && mRidesUi->isShow) mRidesUi->Refresh();
  if (settled && mSkillUi->isShow) mSkillUi->Refresh();
  if (doubted && mArchUi->isShow) mArchUi->Refresh();
}

}  // namespace pluvenna
