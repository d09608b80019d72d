// What waits for the account that the server keeps: hearts held for purchases (core/held_prices.cpp), and
// claims of the achievements whose replies were lost. A claim names its achievement and not its level, so the
// server would pay one made again as the next level: until an account shows what it paid, it is not made
// again. Like a held price, a claim is stored from its press, and a relaunch finds it in doubt.

#include <algorithm>

#include "core/game_manager.h"
#include "data/constants.h"
#include "holders/save_manager.h"
#include "screens/menu/rides_ui.h"
#include "screens/menu/skill_ui.h"
#include "screens/rewards/arch_ui.h"
#include "services/security_manager.h"
#include "services/server_request.h"

namespace pluvenna {
namespace {

auto Names(std::string_view action, int index, bool asking) {
  return [=](const ClaimData& claim) {
    return claim.action == action && claim.index == index && claim.asking == asking;
  };
}

}  // namespace

void GameManager::HoldClaim(std::string_view action, int index) {
  mUserInfoData.claimInDoubt.push_back({.action = action, .index = index, .asking = true});
  SaveManager::Instance->ServerEndSave();
}

void GameManager::SettleClaim(std::string_view action, int index, ReplyStatus status) {
  std::vector<ClaimData>& claims = mUserInfoData.claimInDoubt;
  const auto claim = std::find_if(claims.begin(), claims.end(), Names(action, index, true));
  if (claim == claims.end()) return;
  // A refusal has changed nothing. Any other failure may come after the server has paid.
  if (status == ReplyStatus::Success || status == ReplyStatus::Refused) {
    claims.erase(claim);
    return;
  }
  claim->asking = false;
  AskForAccount({});
}

bool GameManager::ClaimInDoubt(std::string_view action, int index) const {
  const std::vector<ClaimData>& claims = mUserInfoData.claimInDoubt;
  return std::any_of(claims.begin(), claims.end(), Names(action, index, false));
}

bool GameManager::AwaitsAccount() const {
  const std::vector<ClaimData>& claims = mUserInfoData.claimInDoubt;
  return HoldsHearts() ||
         std::any_of(claims.begin(), claims.end(), [](const ClaimData& claim) { return !claim.asking; });
}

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
  const bool doubted =
      std::erase_if(mUserInfoData.claimInDoubt, [](const ClaimData& claim) { return !claim.asking; }) > 0;
  if (!worldIsBuilt) return;
  if (settled && mRidesUi->isShow) mRidesUi->Refresh();
  if (settled && mSkillUi->isShow) mSkillUi->Refresh();
  if (doubted && mArchUi->isShow) mArchUi->Refresh();
}

}  // namespace pluvenna
