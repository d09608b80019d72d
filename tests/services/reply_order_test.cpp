#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "holders/data_manager.h"
#include "player/play_steps.h"
#include "player/player.h"
#include "protocol/server_data.h"
#include "screens/menu/purchase_pop.h"
#include "screens/menu/skill_level_list.h"
#include "screens/menu/skill_ui.h"
#include "screens/menu/upgrade_level_list.h"
#include "screens/rewards/arch_list.h"
#include "screens/rewards/arch_ui.h"
#include "server/game_server.h"
#include "services/security_manager.h"
#include "shell/main_ui.h"
#include "shell/notice_pop.h"
#include "shell/vell_text.h"
#include "support/faulty_proxy.h"

namespace pluvenna {
namespace {

const SecurityData& Account() { return SecurityManager::Instance->mSecurityData; }

// With the requests no longer in lockstep, their replies take real time to land: the frames wait for them.
bool LandsSoon(Player& player, const std::function<bool()>& condition) {
  for (int frame = 0; frame < 3000; ++frame) {
    if (condition()) return true;
    player.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A request sent before a purchase of a skill's level for gems is answered by the server first, and its
// reply held back until the account after the sale has come: by the purchase's own reply, or by the one
// that the island asks for after that reply met an HTTP error. The late reply is a success for its
// requester, and changes nothing of the account in hand: the level, the gems and the row stay as the sale
// left them. As the two accounts differ, the island asks for one again, which ends the doubt.
TEST(ReplyOrder, AnAccountOlderThanTheOneInHandChangesNothing) {
  for (const bool saleLost : {false, true}) {
    SCOPED_TRACE(saleLost ? "the sale's reply lost, the account asked for after it" : "the sale's reply");
    Player player({.startOnIsland = true, .fixture = "colony"});
    GameManager& game = *GameManager::Instance;
    game.mSlimeParent->SetActive(false);
    FaultyProxy proxy(ServerData::URL);
    ServerData::URL = proxy.Url();
    player.GetGame().server->EditAccount(game.mUserInfoData.index,
                                         [](SecurityData& stored) { stored.skillLevel[0] = 1; });
    player.SignIn();
    player.Play(ToMenuTab("skillTab"));
    const int cash = Account().cash;
    // Replies may now land in any order.
    player.GetGame().platform.http.SetLockstep(false);

    proxy.Spoil("processType=achieve&actionType=request", FaultyProxy::Fault::ReplyHeld);
    std::optional<bool> lateSuccess;
    SecurityManager::Instance->Request(ProcessType::ACHIEVE, ActionType::REQUEST, 0, 0,
                                       [&](bool success) { lateSuccess = success; });
    ASSERT_TRUE(LandsSoon(player, [&] { return proxy.Holding() == 1; }));

    if (saleLost) proxy.Spoil("actionType=skillUpgrade&index=0", FaultyProxy::Fault::ErrorAfter);
    SkillLevelList& row = *game.mSkillUi->mOrderList[0];
    row.buttonObj->clicked();
    ASSERT_TRUE(game.mSkillLevelupPop->isShow);
    game.mSkillLevelupPop->Click();
    ASSERT_TRUE(LandsSoon(player, [] { return Account().skillLevel[0] == 2; }));
    player.Wait(0.5f);
    game.mNoticePop->Hide();
    const int paid = cash - Account().cash;
    EXPECT_GT(paid, 0);
    EXPECT_FALSE(SecurityManager::Instance->AccountInDoubt());

    proxy.Release();
    ASSERT_TRUE(LandsSoon(player, [&] { return lateSuccess.has_value(); }));
    EXPECT_TRUE(*lateSuccess);
    bool wentBack = false;
    const auto doubtEnds = [&] {
      wentBack |= Account().skillLevel[0] != 2 || Account().cash != cash - paid;
      return !SecurityManager::Instance->AccountInDoubt();
    };
    ASSERT_TRUE(LandsSoon(player, doubtEnds));
    EXPECT_FALSE(wentBack);
    game.mSkillUi->Refresh();
    EXPECT_TRUE(row.title->GetText().starts_with("LV.2 ")) << row.title->GetText();
    EXPECT_EQ(game.mMainUi->cashCount->GetText(), Format("{0:#,##0}", cash - paid));
  }
}

// A purchase for hearts, and a claim of an achievement, whose requests reach the server after a later request
// for the account has been answered. The reply of the sale or the payment lands last, older than the
// account in hand, which lacks what it did: the hearts stay held, and the claim in doubt, until an account
// that the island asks for after it shows the level sold or paid.
TEST(ReplyOrder, WhatTheServerDidLastWaitsForAnAccountAskedForAfterIt) {
  for (const bool claim : {false, true}) {
    SCOPED_TRACE(claim ? "a claim" : "a purchase for hearts");
    Player player({.startOnIsland = true, .fixture = claim ? "rich" : "colony"});
    GameManager& game = *GameManager::Instance;
    game.mSlimeParent->SetActive(false);
    FaultyProxy proxy(ServerData::URL);
    ServerData::URL = proxy.Url();
    UpgradeBlanceData& upgrade = DataManager::Instance->mUpgradeBlanceData[2];
    upgrade.condition.clear();
    const Cost price = upgrade.skill[0].goodsCount;
    game.mUserInfoData.heart = price * 2.0;
    const auto row = [&] {
      return game.mArchUi->parent[ArchUi::kTotalTab]->GetAllInChildren<ArchList>().at(3);
    };
    if (claim) {
      player.Play("until node archButton 5\ntap node archButton\nwait 1");
    } else {
      player.Play(ToMenuTab("skillTab"));
    }
    player.GetGame().platform.http.SetLockstep(false);

    proxy.Spoil(claim ? "processType=achieve&actionType=reward" : "actionType=upgrade&index=2",
                FaultyProxy::Fault::RequestHeld);
    if (claim) {
      row()->Click();
    } else {
      game.mSkillUi->mUpgradeList[2]->Click();
    }
    ASSERT_TRUE(LandsSoon(player, [&] { return proxy.Holding() == 1; }));
    bool answered = false;
    SecurityManager::Instance->Request(ProcessType::ACHIEVE, ActionType::REQUEST, 0, 0,
                                       [&](bool) { answered = true; });
    ASSERT_TRUE(LandsSoon(player, [&] { return answered; }));
    proxy.Release();
    const auto lastLanded = [&] {
      return proxy.Holding() == 0 && SecurityManager::Instance->AccountInDoubt();
    };
    ASSERT_TRUE(LandsSoon(player, lastLanded));
    player.Wait(0.5f);
    if (claim) {
      EXPECT_TRUE(game.ClaimInDoubt(ActionType::REWARD, 3)) << "It cannot be made again";
    } else {
      EXPECT_TRUE(game.HoldsHearts());
      EXPECT_EQ(game.mUserInfoData.heart, price);
    }

    ASSERT_TRUE(LandsSoon(player, [] { return !SecurityManager::Instance->AccountInDoubt(); }));
    player.Wait(0.5f);
    EXPECT_TRUE(game.mUserInfoData.claimInDoubt.empty());
    EXPECT_FALSE(game.HoldsHearts());
    if (claim) {
      EXPECT_EQ(Account().achieve.at("3"), 1);
    } else {
      EXPECT_EQ(Account().upgradeLevel[2], 1);
      EXPECT_EQ(game.mUserInfoData.heart, price) << "Kept, as the server sold the level";
    }
  }
}

}  // namespace
}  // namespace pluvenna
