#include <gtest/gtest.h>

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
#include "world/objects/building_ctrl.h"

namespace pluvenna {
namespace {

GameManager& Game() { return *GameManager::Instance; }
const SecurityData& Account() { return SecurityManager::Instance->mSecurityData; }

SecurityData Stored(Player& player) {
  SecurityData stored;
  player.GetGame().server->EditAccount(Game().mUserInfoData.index,
                                       [&](SecurityData& each) { stored = each; });
  return stored;
}

std::string CashText(int cash) { return Format("{0:#,##0}", cash); }

// A purchase for gems whose reply met an HTTP error after the server sold it: the row still offers it, and
// its next press is refused, for the server's next step is another. The refusal asks for the account, and
// the row, the gem counter and the island show what the server holds. When that account is lost too, a
// pause and resume brings it. A reply lost with the connection needs no second press: the way back online
// asks for the account.
TEST(Refusals, AGemPurchaseRefusedAfterALostReplyShowsWhatTheServerHolds) {
  enum class Thing { Skill, Upgrade, Ride };
  enum class Then { PressedAgain, PressedAgainAndAccountLost, BackOnline };
  const struct {
    const char* name;
    Thing thing;
    Then then;
  } cases[] = {
      {"a skill's level", Thing::Skill, Then::PressedAgain},
      {"an upgrade's step", Thing::Upgrade, Then::PressedAgain},
      {"a ride", Thing::Ride, Then::PressedAgain},
      {"a skill's level, the account lost", Thing::Skill, Then::PressedAgainAndAccountLost},
      {"a ride, the account lost", Thing::Ride, Then::PressedAgainAndAccountLost},
      {"an upgrade's step, the connection dropped", Thing::Upgrade, Then::BackOnline},
      {"a ride, the connection dropped", Thing::Ride, Then::BackOnline},
  };
  for (const auto& [name, thing, then] : cases) {
    SCOPED_TRACE(name);
    // The fourth piece is open, with its ride for gems.
    constexpr int kRide = 3;
    Player player({.startOnIsland = true, .fixture = "colony", .editFixture = [](SavedGame& game) {
                     game.user.backgroundlevel = kRide;
                   }});
    GameManager& game = Game();
    game.mSlimeParent->SetActive(false);
    FaultyProxy proxy(ServerData::URL);
    ServerData::URL = proxy.Url();
    player.GetGame().server->EditAccount(game.mUserInfoData.index, [](SecurityData& stored) {
      stored.skillLevel[0] = 1;
      stored.upgradeLevel[2] = 1;
    });
    player.SignIn();
    const bool ride = thing == Thing::Ride;
    player.Play(ToMenuTab(ride ? "ridesTab" : "skillTab"));

    PriceRow* row = nullptr;
    PurchasePop* pop = nullptr;
    std::string match;
    std::function<int(const SecurityData&)> level;
    switch (thing) {
      case Thing::Skill:
        row = game.mSkillUi->mOrderList[0];
        pop = game.mSkillLevelupPop;
        match = "actionType=skillUpgrade&index=0";
        level = [](const SecurityData& account) { return account.skillLevel[0]; };
        break;
      case Thing::Upgrade:
        row = game.mSkillUi->mUpgradeList[2];
        pop = game.mUpgradeLevelupPop;
        match = "actionType=upgrade&index=2";
        level = [](const SecurityData& account) { return account.upgradeLevel[2]; };
        break;
      case Thing::Ride:
        row = game.mRidesUi->mOrderList[kRide];
        pop = game.mRidesBuyPop;
        match = "processType=rides";
        level = [](const SecurityData& account) { return int(account.buildComplete[kRide]); };
        break;
    }
    const Node& built = game.mBuildingCtrl.at(KeyOf(kRide))->GetNode();
    const Vec3 size = built.LocalScale();
    const int cash = Account().cash;
    const int before = level(Account());
    const auto press = [&](bool dropped) {
      row->buttonObj->clicked();
      ASSERT_TRUE(pop->isShow);
      if (dropped) player.SetNetwork(NetworkState::Hold);
      pop->Click();
      player.Wait(0.5f);
      if (dropped) player.SetNetwork(NetworkState::Off);
      player.Wait(0.2f);
      EXPECT_TRUE(game.mNoticePop->isShow);
      game.mNoticePop->Hide();
    };
    const auto backOnline = [&] {
      player.SetNetwork(NetworkState::On);
      player.Play("pause\nwait 1\nresume\nwait 1");
    };

    if (then != Then::BackOnline) proxy.Spoil(match, FaultyProxy::Fault::ErrorAfter);
    press(then == Then::BackOnline);
    EXPECT_EQ(level(Stored(player)), before + 1);
    EXPECT_EQ(level(Account()), before) << "The reply was lost";
    const int paid = cash - Stored(player).cash;
    EXPECT_GT(paid, 0);

    if (then == Then::BackOnline) {
      backOnline();
    } else {
      const bool accountLost = then == Then::PressedAgainAndAccountLost;
      if (accountLost) proxy.Spoil("processType=request", FaultyProxy::Fault::ErrorAfter);
      press(false);
      if (accountLost) {
        EXPECT_EQ(level(Account()), before);
        backOnline();
      }
    }
    EXPECT_EQ(proxy.Unmet(), 0u);
    EXPECT_EQ(level(Account()), before + 1);
    EXPECT_EQ(Account().cash, cash - paid);
    EXPECT_EQ(game.mMainUi->cashCount->GetText(), CashText(cash - paid));
    if (ride) {
      EXPECT_EQ(row->normalButtonText->GetText(), StringData::COMPLETE);
      player.Wait(7);
      EXPECT_TRUE(built.ActiveSelf());
      EXPECT_EQ(built.LocalScale(), size);
    } else {
      EXPECT_TRUE(row->title->GetText().starts_with(fmt::format("LV.{} ", before + 1)))
          << row->title->GetText();
    }
  }
}

// A claim of a daily mission reaches the server twice, as an intermediary that retries sends it, and the game
// is handed the refusal of the copy. The claim is in doubt until the account that the refusal asks for shows
// it paid once, and the row and the counter show that.
TEST(Refusals, AClaimThatTheServerAnsweredTwiceShowsWhatItPaid) {
  Player player({.startOnIsland = true, .fixture = "rich"});
  FaultyProxy proxy(ServerData::URL);
  ServerData::URL = proxy.Url();
  GameManager& game = Game();
  game.AcheiveDayPlus(1, 50);
  player.Play("until node archButton 5\ntap node archButton\nwait 1");
  const auto row = [&] {
    return game.mArchUi->parent[ArchUi::kDailyTab]->GetAllInChildren<ArchList>().at(1);
  };
  const int cash = Account().cash;

  proxy.Spoil("processType=achieve", FaultyProxy::Fault::SentTwice);
  row()->Click();
  player.Wait(0.5f);
  EXPECT_EQ(proxy.Unmet(), 0u);
  EXPECT_TRUE(game.mNoticePop->isShow) << "The refusal is told as before";
  game.mNoticePop->Hide();
  const int paid = Stored(player).cash - cash;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(Account().cash, cash + paid);
  EXPECT_EQ(game.mMainUi->cashCount->GetText(), CashText(cash + paid));
  EXPECT_TRUE(game.mUserInfoData.claimInDoubt.empty());
  EXPECT_TRUE(Account().achieveDay.at("1").success);

  row()->Click();
  player.Wait(0.5f);
  EXPECT_FALSE(game.mNoticePop->isShow) << "Nothing is asked for again";
  EXPECT_EQ(Stored(player).cash, cash + paid);
}

}  // namespace
}  // namespace pluvenna
