#include <gtest/gtest.h>

#include <optional>

#include "core/game_manager.h"
#include "data/saved_game.h"
#include "data/string_data.h"
#include "engine/ui/button.h"
#include "holders/data_manager.h"
#include "player/play_steps.h"
#include "player/player.h"
#include "protocol/server_data.h"
#include "screens/menu/purchase_pop.h"
#include "screens/menu/rides_ui.h"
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
#include "world/objects/building_ctrl.h"

namespace pluvenna {
namespace {

GameManager& Game() { return *GameManager::Instance; }
const SecurityData& Account() { return SecurityManager::Instance->mSecurityData; }

constexpr const char* kAccountRequest = "processType=request";

// The fourth piece, open in the cases that need it, has a ride for gems.
constexpr int kRide = 3;

// A game on the island whose requests pass a proxy, made anew after every relaunch.
struct Island {
  explicit Island(PlayerOptions options) : player(std::move(options)) { Intercept(); }

  void Intercept() {
    proxy.emplace(ServerData::URL);
    ServerData::URL = proxy->Url();
  }

  int StoredCash() {
    int cash = 0;
    player.GetGame().server->EditAccount(Game().mUserInfoData.index,
                                         [&](const SecurityData& stored) { cash = stored.cash; });
    return cash;
  }

  // The press of a purchase whose request meets `fault`, and the notice that it failed.
  void PressAndFail(const std::function<void()>& press, std::string match, FaultyProxy::Fault fault) {
    proxy->Spoil(std::move(match), fault);
    press();
    player.Wait(0.5f);
    ASSERT_EQ(proxy->Unmet(), 0u);
    ASSERT_TRUE(Game().mNoticePop->isShow);
    Game().mNoticePop->Hide();
  }

  Player player;
  std::optional<FaultyProxy> proxy;
};

const Cost& Hearts() { return Game().mUserInfoData.heart; }

// The upgrade of the heart present, whose first step is for hearts, with twice its price in hand.
Cost ReadyTheUpgrade(Island& island) {
  UpgradeBlanceData& upgrade = DataManager::Instance->mUpgradeBlanceData[2];
  upgrade.condition.clear();
  const Cost price = upgrade.skill[0].goodsCount;
  Game().mUserInfoData.heart = price * 2.0;
  island.player.Play(ToMenuTab("skillTab"));
  return price;
}

void BuyTheUpgrade(Island& island, FaultyProxy::Fault fault) {
  island.PressAndFail([] { Game().mSkillUi->mUpgradeList[2]->Click(); }, "actionType=upgrade&index=2", fault);
}

// While the game is online and something waits for the account, the island asks for it by itself, even when
// nothing else would: after an HTTP error, which leaves the game online, and after a reply that cannot be
// read. Within a few seconds the island, the rows and the counters show what the server holds.
TEST(AwaitingAccount, WhileOnlineTheIslandAsksForTheAccountUntilOneComes) {
  {
    SCOPED_TRACE("a ride for gems, its reply an HTTP error after the server built it");
    Island island({.startOnIsland = true, .fixture = "colony", .editFixture = [](SavedGame& game) {
                     game.user.backgroundlevel = kRide;
                   }});
    Game().mSlimeParent->SetActive(false);
    island.player.Play(ToMenuTab("ridesTab"));
    RidesList& row = *Game().mRidesUi->mOrderList[kRide];
    island.PressAndFail(
        [&] {
          row.buttonObj->clicked();
          Game().mRidesBuyPop->Click();
        },
        "processType=rides", FaultyProxy::Fault::ErrorAfter);
    ASSERT_FALSE(Account().buildComplete[kRide]);
    island.player.Wait(5);
    EXPECT_TRUE(Account().buildComplete[kRide]);
    EXPECT_TRUE(Game().mBuildingCtrl.at(KeyOf(kRide))->GetNode().ActiveSelf());
    EXPECT_EQ(row.normalButtonText->GetText(), StringData::COMPLETE);
    EXPECT_EQ(Game().mMainUi->cashCount->GetText(), Format("{0:#,##0}", island.StoredCash()));
    EXPECT_FALSE(SecurityManager::Instance->AccountInDoubt());
  }
  {
    SCOPED_TRACE("an upgrade for hearts, its request an HTTP error before it reached the server");
    Island island({.startOnIsland = true, .fixture = "colony"});
    const Cost price = ReadyTheUpgrade(island);
    BuyTheUpgrade(island, FaultyProxy::Fault::ErrorBefore);
    ASSERT_TRUE(Game().HoldsHearts());
    island.player.Wait(5);
    EXPECT_FALSE(Game().HoldsHearts());
    EXPECT_GE(Hearts(), price * 2.0) << "Given back";
    EXPECT_EQ(Game().mMainUi->heartCount->GetText(), Hearts().text());
    EXPECT_EQ(Account().upgradeLevel[2], 0);
  }
  {
    SCOPED_TRACE("a held price and a claim in doubt, the account that the way back online brings unreadable");
    Island island({.startOnIsland = true, .fixture = "rich"});
    const Cost held(5000.0);
    Game().mUserInfoData.heldPrice = {{.process = "skill", .action = "upgrade", .index = 2, .heart = held}};
    Game().mUserInfoData.claimInDoubt = {{.action = ActionType::REWARD, .index = 3}};
    const Cost before = Hearts();
    island.player.SetNetwork(NetworkState::Off);
    island.player.Relaunch();
    island.Intercept();
    island.proxy->Spoil(kAccountRequest, FaultyProxy::Fault::CutAfter);
    island.player.SetNetwork(NetworkState::On);
    island.player.Play("pause\nwait 1\nresume\nwait 0.5");
    ASSERT_EQ(island.proxy->Unmet(), 0u);
    ASSERT_TRUE(Game().ClaimInDoubt(ActionType::REWARD, 3));
    island.player.Wait(5);
    EXPECT_FALSE(Game().HoldsHearts());
    EXPECT_GE(Hearts(), before + held);
    EXPECT_TRUE(Game().mUserInfoData.claimInDoubt.empty());
    island.player.Play("until node archButton 5\ntap node archButton\nwait 1");
    Game().mArchUi->parent[ArchUi::kTotalTab]->GetAllInChildren<ArchList>().at(3)->Click();
    island.player.Wait(0.5f);
    EXPECT_EQ(Account().achieve.at("3"), 1) << "The claim can be made";
  }
  {
    SCOPED_TRACE(
        "the tutorial's rain, closed while the server sold it and brought online by the retry button");
    const Cost price = ShippedBalanceTables().mSkillBalanceData[0].goodsCount;
    Island island({.startOnIsland = true, .fixture = "playground", .editFixture = [&](SavedGame& game) {
                     game.user.tutorialRunning = true;
                     game.user.heart = price * 2.0;
                   }});
    island.player.Play(kToTheSkillTab);
    island.player.Play("until node skillBuy0 2");
    island.player.SetNetwork(NetworkState::Hold);
    island.player.Play("tap node skillBuy0");
    island.player.SetNetwork(NetworkState::Off);
    island.player.Relaunch();
    ASSERT_TRUE(Game().HoldsHearts());
    island.Intercept();
    island.proxy->Spoil(kAccountRequest, FaultyProxy::Fault::ErrorAfter);
    island.player.SetNetwork(NetworkState::On);
    island.player.Play(kToTheSkillTab);
    island.player.Play("until node retryButton 2\ntap node retryButton\nwait 3");
    ASSERT_EQ(island.proxy->Unmet(), 0u);
    island.player.Play("until node skillUse0 5");
    EXPECT_EQ(Account().skillLevel[0], 1);
    EXPECT_FALSE(Game().HoldsHearts());
    EXPECT_EQ(Hearts(), price * 2.0 - price) << "Paid once";
  }
}

// An account lost again and again is asked for a few times a minute at first, and then about once a minute;
// never while a request for it is under way, however long its reply takes.
TEST(AwaitingAccount, AnAccountLostAgainAndAgainIsAskedForNowAndThenOneRequestAtATime) {
  Island island({.startOnIsland = true, .fixture = "colony"});
  ReadyTheUpgrade(island);
  BuyTheUpgrade(island, FaultyProxy::Fault::ErrorBefore);
  for (int lost = 0; lost < 20; ++lost) island.proxy->Spoil(kAccountRequest, FaultyProxy::Fault::ErrorAfter);
  const auto asked = [&] { return island.proxy->Seen(kAccountRequest); };

  island.player.Wait(4);
  EXPECT_EQ(asked(), 1u) << "Within a few seconds";
  island.player.Wait(56);
  const std::size_t inTheFirstMinute = asked();
  EXPECT_GE(inTheFirstMinute, 3u);
  EXPECT_LE(inTheFirstMinute, 6u);
  island.player.Wait(120);
  EXPECT_GE(asked() - inTheFirstMinute, 1u);
  EXPECT_LE(asked() - inTheFirstMinute, 3u);
  EXPECT_TRUE(Game().HoldsHearts());

  island.player.SetNetwork(NetworkState::Hold);
  const std::size_t beforeTheHold = asked();
  island.player.Wait(150);
  EXPECT_EQ(asked() - beforeTheHold, 1u) << "Its reply has not come";
  island.player.SetNetwork(NetworkState::On);
}

}  // namespace
}  // namespace pluvenna
