// What waits for the account that the server keeps: hearts held for purchases (core/held_prices.cpp), and
// claims of the achievements whose replies were lost or refused. A claim names its achievement and not its
// level, so the server would pay one made again as the next level: until an account shows what it paid, it
// is not made again. Like a held price, a claim is stored from its press, and a relaunch finds it in doubt.
//
// Only an account asked for after the doubt settles what waits: one that was on its way before may show the
// server as it was before the lost reply (SecurityManager::DoubtAccount).

#include <algorithm>

#include "core/game_manager.h"
#include "data/constants.h"
#include "holders/save_manager.h"
#include "screens/menu/rides_ui.h"
#include "screens/menu/skill_ui.h"
#include "screens/rewards/arch_ui.h"
#include "services/security_manager.h"
#include "services/server_request.h"
#include "shell/main_ui.h"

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
  if (status == ReplyStatus::Success) {
    claims.erase(claim);
    return;
  }
  // A lost reply may come after the server has paid. A refusal proves only that this request paid nothing:
  // it may answer a copy of one that the server has already paid, as an intermediary sends.
  claim->asking = false;
  SecurityManager::Instance->DoubtAccount();
  AskForAccount({});
}

bool GameManager::ClaimInDoubt(std::string_view action, int index) const {
  const std::vector<ClaimData>& claims = mUserInfoData.claimInDoubt;
  return std::any_of(claims.begin(), claims.end(), Names(action, index, false));
}

bool GameManager::AwaitsAccount() const {
  const std::vector<ClaimData>& claims = mUserInfoData.claimInDoubt;
  return HoldsHearts() || SecurityManager::Instance->AccountInDoubt() ||
         std::any_of(claims.begin(), claims.end(), [](const ClaimData& claim) { return !claim.asking; });
}

void GameManager::AskForAccount(std::function<void()> done) {
  SecurityManager& security = *SecurityManager::Instance;
  if (done) accountWaiters.push_back(std::move(done));
  // A request under way that was sent after the doubt will do, and its end answers every caller.
  if (accountAsked && security.SentAfterDoubt(*accountAsked)) return;
  if (!Online() || !AwaitsAccount()) return AnswerAccountWaiters();
  // Any reply brings the account, and settles what waits for it on its way.
  const int asked = security.NextRequest();
  accountAsked = asked;
  security.Request(ProcessType::REQUEST, ActionType::REQUEST, 0, 0, Owned(*this, [this, asked](bool) {
                     // An older request, sent before the doubt, answers no one.
                     if (accountAsked != asked) return;
                     accountAsked.reset();
                     AnswerAccountWaiters();
                   }));
}

// Nothing else may ask: an HTTP error or a reply that cannot be read leaves the game online. A request under
// way, however slow, is waited for, and the pause counts from its end. Each failure of a purchase or a claim
// doubts the account anew, and the pauses start again from the shortest.
void GameManager::KeepAskingForAccount(float seconds) {
  const std::optional<int> doubt = SecurityManager::Instance->DoubtedAfter();
  if (!Online() || !AwaitsAccount() || doubt != accountAskDoubt) {
    accountAskDoubt = doubt;
    accountAskIn = accountAskPause = kFirstAccountAsk;
    return;
  }
  if (accountAsked) return;
  accountAskIn -= seconds;
  if (accountAskIn > 0) return;
  constexpr float kLongestPause = 60;
  accountAskPause = std::min(accountAskPause * 2, kLongestPause);
  accountAskIn = accountAskPause;
  AskForAccount({});
}

void GameManager::AnswerAccountWaiters() {
  for (const std::function<void()>& done : std::exchange(accountWaiters, {})) done();
}

void GameManager::SettleWithAccount(bool endsDoubt) {
  if (worldIsBuilt) RaiseBuiltRides();
  if (!SecurityManager::Instance->AccountSettles()) return;
  const bool settled = SettleHeldPrices();
  const bool doubted =
      std::erase_if(mUserInfoData.claimInDoubt, [](const ClaimData& claim) { return !claim.asking; }) > 0;
  if (!worldIsBuilt || !(settled || doubted || endsDoubt)) return;
  mMainUi->UiUpdate();
  if (mRidesUi->isShow) mRidesUi->Refresh();
  if (mSkillUi->isShow) mSkillUi->Refresh();
  if (mArchUi->isShow) mArchUi->Refresh();
}

// A ride is shown once the account holds it built, whichever reply brought the news.
void GameManager::RaiseBuiltRides() {
  const SecurityData& account = SecurityManager::Instance->mSecurityData;
  for (const auto& [key, ride] : mBuilding.data) {
    if (account.buildComplete[ride.index]) BuildingBuy(ride.index, key);
  }
}

}  // namespace pluvenna
