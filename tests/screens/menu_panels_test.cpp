#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "data/color_data.h"
#include "data/string_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "player/play_steps.h"
#include "player/player.h"
#include "protocol/server_data.h"
#include "screens/menu/background_level_ui.h"
#include "screens/menu/rides_ui.h"
#include "screens/menu/skill_button_list.h"
#include "screens/menu/skill_level_list.h"
#include "screens/menu/skill_ui.h"
#include "screens/menu/slime_level_list.h"
#include "screens/menu/slime_level_ui.h"
#include "screens/menu/upgrade_level_list.h"
#include "screens/rows.h"
#include "services/security_manager.h"
#include "shell/main_ui.h"
#include "shell/notice_pop.h"
#include "shell/vell_text.h"
#include "support/faulty_proxy.h"
#include "world/objects/building_ctrl.h"

namespace pluvenna {
namespace {

class MenuPanels : public testing::Test {
 protected:
  explicit MenuPanels(std::string fixture = "colony") : player({.startOnIsland = true, .fixture = fixture}) {}

  void Open(const std::string& tab) {
    if (game.mMainUi->show) return player.Play("tap node " + tab + "\nwait 0.7");
    player.Play(ToMenuTab(tab));
  }

  // Presses twice while the server's answer is held back, then lets it through.
  void PressTwice(Button* button) {
    player.SetNetwork(NetworkState::Hold);
    for (int i = 0; i < 2; ++i) button->clicked();
    player.SetNetwork(NetworkState::On);
    player.Wait(0.2f);
  }

  // So that no slime earns hearts behind a test's back.
  void StopTheIsland() {
    game.mSlimeParent->SetActive(false);
    for (auto& [key, slime] : game.mSlime.data) slime.actionTimer = 1000;
  }

  Player player;
  GameManager& game = *GameManager::Instance;
  Cost& hearts = game.mUserInfoData.heart;
  DataManager& data = *DataManager::Instance;
  const SecurityData& account = SecurityManager::Instance->mSecurityData;
};

class NewIslandPanels : public MenuPanels {
 protected:
  NewIslandPanels() : MenuPanels("rich") {}
};

TEST(Rows, ACountdownDropsFractionsAndHours) {
  EXPECT_EQ(CountdownText(75.9f), "01:15");
  EXPECT_EQ(CountdownText(3725), "02:05");
  EXPECT_EQ(CountdownText(-2), "00:00");
}

TEST_F(NewIslandPanels, ConditionsLockAKindUnlessTheyAreOfAnUntestedSort) {
  data.mSlimeData[1].condition = {{CONDITION_TYPE::SLIME_LEVEL, 0, 50}};
  data.mSlimeData[2].condition = {{CONDITION_TYPE::STUFF_COUNT, 0, 9}};
  Open("slimeTab");
  const auto& rows = game.mSlimeLevelUi->mOrderList;
  EXPECT_FALSE(rows[1]->poss);
  EXPECT_EQ(rows[1]->needText[0]->GetText(), "새싹 슬라임 레벨 50 (0/50)");
  EXPECT_EQ(rows[1]->needText[0]->color, ColorData::GRAY);
  EXPECT_TRUE(rows[2]->poss);
  EXPECT_FALSE(rows[2]->needObj[0]->ActiveSelf());

  hearts = data.mSlimeData[0].goodsCount + data.mSlimeData[2].goodsCount;
  rows[0]->Click();
  rows[2]->Click();
  EXPECT_EQ(game.mSlime.data.size(), 1u) << "The tree is still busy with the first";
  EXPECT_EQ(hearts, data.mSlimeData[2].goodsCount);
}

TEST_F(MenuPanels, QuickButtonsNeverOfferLevelsPastTheCap) {
  const struct {
    int levelsLeft;
    bool ten, hundred;
  } cases[] = {{100, true, true}, {99, true, false}, {10, true, false}, {9, false, false}};
  Open("slimeTab");
  int kind = 0;
  for (const auto& [levelsLeft, ten, hundred] : cases) {
    SlimeLevelList& row = *game.mSlimeLevelUi->mOrderList[kind];
    data.mGlobalBlanceData.slimeLevelMax = game.mSlime.data.at(KeyOf(kind++)).level + 1 + levelsLeft;
    row.Click();
    EXPECT_EQ(row.tenLevelObj->ActiveSelf(), ten) << levelsLeft;
    EXPECT_EQ(row.hundredPoss, hundred) << levelsLeft;
    EXPECT_EQ(row.hundredLevelText->GetText() != "-", hundred) << levelsLeft;
  }
  EXPECT_FALSE(game.mSlimeLevelUi->mOrderList[0]->tenLevelObj->ActiveSelf()) << "Another row has taken over";
}

TEST_F(MenuPanels, LevelsCostWhatTheButtonsSayUpToTheCapAndAreSaved) {
  StopTheIsland();
  SlimeData& slime = game.mSlime.data.at("0");
  slime.level = 5;
  data.mGlobalBlanceData.slimeLevelMax = 16;
  const Cost price = game.GetSlimelevelUpValue(0, "0", 11);
  hearts = price * 3.0;
  Open("slimeTab");
  player.Play("tap node slimeBuy0\nwait 0.5\ntap node slimeTen0\nexpect \"MAX\"\nexpect not node slimeBuy0");
  EXPECT_EQ(slime.level, 16);
  EXPECT_EQ(hearts, price * 2.0);

  player.Relaunch();
  EXPECT_EQ(GameManager::Instance->mSlime.data.at("0").level, 16);
  EXPECT_EQ(GameManager::Instance->mUserInfoData.heart, price * 2.0);
}

TEST_F(MenuPanels, ASlimesDescriptionFollowsWhatItDoesAndItsLevel) {
  StopTheIsland();
  Open("slimeTab");
  SlimeData& slime = game.mSlime.data.at("0");
  SlimeLevelList& row = *game.mSlimeLevelUi->mOrderList[0];
  const auto description = [&](bool actionMove, MOVE_TYPE moveType) {
    slime.actionMove = actionMove;
    slime.moveType = moveType;
    game.mSlimeLevelUi->RefreshSecond(0);
    return row.desc->GetText();
  };
  const auto reward = [&] { return game.GetSlimeRewardValue(0, "0").text(); };
  EXPECT_EQ(description(true, MOVE_TYPE::BUILDING), reward() + " [ 놀이기구 이용중 ]");
  EXPECT_EQ(description(true, MOVE_TYPE::ACTIVITY), reward() + " [ 활동 중 ]");
  const std::string before = description(false, MOVE_TYPE::ACTIVITY);
  EXPECT_EQ(before, reward());
  row.Click();
  EXPECT_EQ(description(false, MOVE_TYPE::ACTIVITY), reward());
  EXPECT_NE(reward(), before);
}

TEST_F(MenuPanels, ASecondPressDoesNotBuyThePieceAfterNext) {
  Open("islandTab");
  const auto& rows = game.mBackgroundLevelUi->mOrderList;
  EXPECT_EQ(rows[3]->lockButtonText->GetText(), data.mBackgroundData[2].koName + " 필요");
  PressTwice(rows[1]->buttonObj);
  EXPECT_EQ(game.mUserInfoData.backgroundlevel, 1);
  EXPECT_FALSE(game.mMainUi->show);
}

TEST_F(MenuPanels, ARideIsPaidAndBuiltOnlyWhenTheServerAgrees) {
  StopTheIsland();
  const Cost price = data.mRidesData[0].goodsCount;
  hearts = price;
  Open("ridesTab");
  RidesList& row = *game.mRidesUi->mOrderList[0];
  player.SetNetwork(NetworkState::Off);
  row.Click();
  player.Wait(0.2f);
  EXPECT_TRUE(game.mNoticePop->isShow);
  EXPECT_EQ(hearts, Cost()) << "Held until the server shows whether it sold";
  EXPECT_EQ(row.lockButtonText->GetText(), StringData::INTERNET_RECONNECT);

  player.SetNetwork(NetworkState::On);
  player.SignIn();
  EXPECT_EQ(hearts, price);
  game.mRidesUi->Refresh();
  game.mNoticePop->Hide();
  PressTwice(row.buttonObj);
  EXPECT_TRUE(account.buildComplete[0]);
  EXPECT_FALSE(game.mNoticePop->isShow);
  EXPECT_EQ(hearts, Cost());
  EXPECT_EQ(row.normalButtonText->GetText(), StringData::COMPLETE);
}

TEST_F(NewIslandPanels, ASkillIsLearnedForHeartsAndRaisedForCashOncePerPress) {
  const SkillBalanceData& rain = data.mSkillBalanceData[0];
  hearts = rain.goodsCount * 3.0;
  const int cash = account.cash;
  Open("skillTab");
  EXPECT_FALSE(game.mSkillUi->mSkillList[0]->poss);
  PressTwice(game.mSkillUi->mOrderList[0]->buttonObj);
  EXPECT_EQ(account.skillLevel[0], 1);
  EXPECT_TRUE(game.mSkillUi->mSkillList[0]->poss);

  player.Play("tap node skillBuy0\nwait 0.7");
  PressTwice(game.mSkillLevelupPop->button->GetNode().GetInParents<Button>());
  EXPECT_EQ(account.skillLevel[0], 2);
  EXPECT_EQ(account.cash, cash - rain.skill[1].cashCount);
  EXPECT_EQ(game.mMainUi->cashCount->GetText(), AmountText(account.cash));
  EXPECT_EQ(hearts, rain.goodsCount * 2.0);
  EXPECT_FALSE(game.mSkillLevelupPop->isShow);
}

// The hearts of a purchase that the server has yet to answer are gone from the press, so that nothing else
// can spend them in the meantime: not another row of the panel, nor a slime.
TEST_F(NewIslandPanels, HeartsAwaitingTheServerCannotBeSpentAgain) {
  const Cost price = data.mSkillBalanceData[0].goodsCount;
  ASSERT_GE(price, data.mSlimeData[0].goodsCount);
  UpgradeBlanceData& upgrade = data.mUpgradeBlanceData[2];
  upgrade.condition.clear();
  upgrade.skill[0].goodsCount = price;
  hearts = price;
  game.mMainUi->UiUpdate();
  Open("skillTab");
  ASSERT_TRUE(game.mSkillUi->mUpgradeList[2]->poss);

  player.SetNetwork(NetworkState::Hold);
  game.mSkillUi->mOrderList[0]->buttonObj->clicked();
  EXPECT_EQ(game.mMainUi->heartCount->GetText(), Cost().text());
  game.mSkillUi->mUpgradeList[2]->buttonObj->clicked();
  player.Play("tap node slimeTab\nwait 0.7");
  EXPECT_FALSE(game.mSlimeLevelUi->mOrderList[0]->poss);
  game.mSlimeLevelUi->mOrderList[0]->Click();
  player.SetNetwork(NetworkState::On);
  player.Wait(0.2f);

  EXPECT_EQ(account.skillLevel[0], 1);
  EXPECT_EQ(account.upgradeLevel[2], 0);
  EXPECT_TRUE(game.mSlime.data.empty());
  EXPECT_EQ(hearts, Cost());
}

// Held hearts come back once an account shows the level unsold. A relaunch before the answer keeps them
// paid, as the server has sold the level by then: it must not hand out the level and the hearts both.
TEST_F(NewIslandPanels, HeldHeartsComeBackWithAnAccountThatLacksTheLevelButNotWithARelaunch) {
  const Cost price = data.mSkillBalanceData[0].goodsCount;
  hearts = price * 2.0;
  Open("skillTab");
  const auto learn = [&](NetworkState network) {
    player.SetNetwork(network);
    game.mSkillUi->mOrderList[0]->buttonObj->clicked();
    EXPECT_EQ(hearts, price);
  };
  learn(NetworkState::Off);
  player.Wait(0.2f);
  EXPECT_TRUE(game.mNoticePop->isShow);
  EXPECT_EQ(account.skillLevel[0], 0);
  EXPECT_EQ(hearts, price);

  player.SetNetwork(NetworkState::On);
  player.SignIn();
  EXPECT_EQ(hearts, price * 2.0);
  game.mNoticePop->Hide();
  game.mSkillUi->Refresh();
  learn(NetworkState::Hold);
  player.SetNetwork(NetworkState::On);
  player.Relaunch();
  EXPECT_EQ(SecurityManager::Instance->mSecurityData.skillLevel[0], 1);
  EXPECT_EQ(GameManager::Instance->mUserInfoData.heart, price);
}

// A held price stays paid until an account shows whether the server sold its step, whenever that account
// comes: at the next sign-in, or with a reply that a reconnection asks for. No loss of the network, and no
// relaunch offline on the way, hands out the level and the hearts both, or neither.
TEST(HeldPrices, AreSettledByTheAccountThatTheServerKeeps) {
  enum class Settled { AtSignIn, OfflineThenAtReconnection, AtReconnection };
  const struct {
    const char* name;
    // Whether the request reaches the server, which sells, before its reply is lost.
    bool reaches;
    Settled settled;
  } cases[] = {
      {"reply lost, relaunched", true, Settled::AtSignIn},
      {"reply lost, relaunched offline", true, Settled::OfflineThenAtReconnection},
      {"reply lost, reconnected", true, Settled::AtReconnection},
      {"request lost with the game, relaunched", false, Settled::AtSignIn},
      {"request lost with the game, relaunched offline", false, Settled::OfflineThenAtReconnection},
      {"request lost, reconnected", false, Settled::AtReconnection},
  };
  for (const auto& [name, reaches, settled] : cases) {
    SCOPED_TRACE(name);
    Player player({.startOnIsland = true, .fixture = "rich"});
    const auto hearts = [] { return GameManager::Instance->mUserInfoData.heart; };
    const Cost price = DataManager::Instance->mSkillBalanceData[0].goodsCount;
    GameManager::Instance->mUserInfoData.heart = price * 2.0;
    player.Play(ToMenuTab("skillTab"));

    player.SetNetwork(reaches ? NetworkState::Hold : NetworkState::Off);
    GameManager::Instance->mSkillUi->mOrderList[0]->buttonObj->clicked();
    EXPECT_THAT(player.GetGame().platform.settings.GetString(DATA::USER), testing::HasSubstr("HeldPriceData"))
        << "Stored with the press, for a game that is killed before the reply";
    if (reaches) {
      player.Wait(0.5f);
      player.SetNetwork(NetworkState::Off);
    }
    // A request that never left dies with the game, before its failure is told.
    if (reaches || settled == Settled::AtReconnection) player.Wait(0.2f);
    EXPECT_EQ(hearts(), price);

    if (settled != Settled::AtReconnection) {
      player.SetNetwork(settled == Settled::AtSignIn ? NetworkState::On : NetworkState::Off);
      player.Relaunch();
    }
    if (settled != Settled::AtSignIn) {
      EXPECT_EQ(hearts(), price) << "Still held while nothing tells";
      player.SetNetwork(NetworkState::On);
      GameManager::Instance->mSkillUi->InternetReConnect();
      player.Wait(2);
    }
    EXPECT_TRUE(GameManager::Online());
    EXPECT_EQ(SecurityManager::Instance->mSecurityData.skillLevel[0], reaches ? 1 : 0);
    EXPECT_EQ(hearts(), reaches ? price : price * 2.0);
    EXPECT_TRUE(GameManager::Instance->mUserInfoData.heldPrice.empty());

    player.Relaunch();
    EXPECT_EQ(hearts(), reaches ? price : price * 2.0) << "Settled once";
  }
}

// Holds left by an earlier run, settled by the account of the next sign-in: each step that the server sold
// is paid for once, at its own price, and a step sold for cash takes no hearts.
TEST_F(NewIslandPanels, EachStepThatTheServerSoldIsPaidForOnceAtItsOwnPrice) {
  const std::vector<UpgradeInfoData>& steps = data.mUpgradeBlanceData[2].skill;
  ASSERT_EQ(steps[1].goods, GOODS_TYPE::CASH);
  const Cost first = steps[0].goodsCount;
  const Cost third = steps[2].goodsCount;
  const struct {
    std::vector<int> heldAt;
    int sold;
    Cost kept;
  } cases[] = {
      {{0}, 0, Cost()},
      {{0}, 1, first},
      {{0, 0}, 1, first},
      {{0, 0}, 2, first},
      {{0, 0, 0}, 3, first + third},
      {{0, 2}, 3, first + third},
      {{2}, 2, Cost()},
  };
  for (const auto& [heldAt, sold, kept] : cases) {
    SCOPED_TRACE(testing::Message() << heldAt.size() << " held, " << sold << " sold");
    const Cost held = first * static_cast<double>(heldAt.size());
    const Cost left = third * 2.0;
    hearts = left;
    game.mUserInfoData.heldPrice.clear();
    for (int level : heldAt) {
      game.mUserInfoData.heldPrice.push_back({.key = level,
                                              .process = "skill",
                                              .action = "upgrade",
                                              .index = 2,
                                              .level = level,
                                              .heart = first});
    }
    player.GetGame().server->EditAccount(game.mUserInfoData.index,
                                         [sold](SecurityData& stored) { stored.upgradeLevel[2] = sold; });
    player.SignIn();
    EXPECT_EQ(hearts, left + held - kept);
    EXPECT_TRUE(game.mUserInfoData.heldPrice.empty());
  }
}

// The first purchase of a ride never reaches the server; the second, made before any account has come back,
// does. The second's reply shows the ride built, and the ride is paid for once.
TEST_F(MenuPanels, TwoHoldsOfOneRideAreSettledAsOnePurchase) {
  StopTheIsland();
  const Cost price = data.mRidesData[0].goodsCount;
  hearts = price * 3.0;
  Open("ridesTab");
  RidesList& row = *game.mRidesUi->mOrderList[0];
  player.SetNetwork(NetworkState::Off);
  row.Click();
  player.Wait(0.2f);
  game.mNoticePop->Hide();
  // Back online, as after a time check, with the account not asked for yet.
  player.SetNetwork(NetworkState::Hold);
  SecurityManager::Instance->mGameInfoData.serverCheck = true;
  game.mRidesUi->Refresh();
  row.Click();
  EXPECT_EQ(hearts, price);
  player.SetNetwork(NetworkState::On);
  player.Wait(0.2f);
  EXPECT_TRUE(account.buildComplete[0]);
  EXPECT_EQ(hearts, price * 2.0);
  EXPECT_TRUE(game.mUserInfoData.heldPrice.empty());
}

TEST_F(NewIslandPanels, TwoQuickPressesBuyOneUpgradeLevel) {
  UpgradeBlanceData& upgrade = data.mUpgradeBlanceData[2];
  upgrade.condition.clear();
  hearts = upgrade.skill[0].goodsCount * 3.0;
  const int cash = account.cash;
  Open("skillTab");
  PressTwice(game.mSkillUi->mUpgradeList[2]->buttonObj);
  EXPECT_EQ(account.upgradeLevel[2], 1);
  EXPECT_EQ(hearts, upgrade.skill[0].goodsCount * 2.0);
  EXPECT_EQ(account.cash, cash);
  EXPECT_FALSE(game.mNoticePop->isShow);
}

TEST_F(NewIslandPanels, AnUpgradeLevelCostsThePriceOfTheStepThatTheServerSold) {
  UpgradeBlanceData& upgrade = data.mUpgradeBlanceData[2];
  upgrade.condition.clear();
  ASSERT_EQ(upgrade.skill[2].goods, GOODS_TYPE::HEART);
  ASSERT_NE(upgrade.skill[2].goodsCount, upgrade.skill[0].goodsCount);
  // As after a reply that was lost: the server is two steps ahead of the row.
  player.GetGame().server->EditAccount(game.mUserInfoData.index,
                                       [](SecurityData& stored) { stored.upgradeLevel[2] = 2; });
  hearts = upgrade.skill[2].goodsCount * 3.0;
  Open("skillTab");
  game.mSkillUi->mUpgradeList[2]->Click();
  player.Wait(0.2f);
  EXPECT_EQ(account.upgradeLevel[2], 3);
  EXPECT_EQ(hearts, upgrade.skill[2].goodsCount * 2.0);
}

TEST_F(NewIslandPanels, AnUpgradeLevelForCashIsConfirmedFirstAndARefusalPaysNothing) {
  UpgradeBlanceData& upgrade = data.mUpgradeBlanceData[2];
  upgrade.condition.clear();
  const auto step = std::find_if(upgrade.skill.begin() + 1, upgrade.skill.end(),
                                 [](const UpgradeInfoData& each) { return each.goods == GOODS_TYPE::CASH; });
  ASSERT_NE(step, upgrade.skill.end());
  const int level = step - upgrade.skill.begin();
  const auto setAccount = [&](int cash) {
    player.GetGame().server->EditAccount(game.mUserInfoData.index, [&](SecurityData& stored) {
      stored.upgradeLevel[2] = level;
      stored.cash = cash;
    });
  };
  const auto confirm = [&] {
    game.mSkillUi->mUpgradeList[2]->Click();
    ASSERT_TRUE(game.mUpgradeLevelupPop->isShow);
    PressTwice(game.mUpgradeLevelupPop->button->GetNode().GetInParents<Button>());
    EXPECT_FALSE(game.mUpgradeLevelupPop->isShow);
  };
  setAccount(step->cashCount);
  player.SignIn();
  Open("skillTab");
  const Cost heartsBefore = hearts;

  setAccount(step->cashCount - 1);
  confirm();
  EXPECT_TRUE(game.mNoticePop->isShow);
  EXPECT_EQ(account.upgradeLevel[2], level);
  EXPECT_EQ(game.mMainUi->cashCount->GetText(), Format("{0:#,##0}", step->cashCount - 1))
      << "The refusal brings the account";

  setAccount(step->cashCount);
  player.SignIn();
  game.mSkillUi->Refresh();
  confirm();
  EXPECT_EQ(game.mUpgradeLevelupPop->preDesc->GetText(), Format(upgrade.colorDesc, step[-1].value));
  EXPECT_EQ(game.mUpgradeLevelupPop->nextDesc->GetText(), Format(upgrade.colorDesc, step->value));
  EXPECT_EQ(account.upgradeLevel[2], level + 1);
  EXPECT_EQ(game.mMainUi->cashCount->GetText(), "0");
  EXPECT_EQ(hearts, heartsBefore);
}

TEST_F(NewIslandPanels, AnAdRowFollowsTheCooldownTheSkillsAndTheConnection) {
  Open("skillTab");
  const UpgradeLevelList& row = *game.mSkillUi->mUpgradeList[1];
  const auto pressableNextFrame = [&] {
    player.Frame();
    return row.poss;
  };
  game.mUserInfoData.upgradeCooltime[1] = 75.9f;
  EXPECT_FALSE(pressableNextFrame());
  EXPECT_EQ(row.coolTimeValue->GetText(), "01:15");

  game.mUserInfoData.upgradeCooltime[1] = 0;
  game.mSkillUse[0] = true;
  EXPECT_FALSE(pressableNextFrame());
  EXPECT_EQ(row.adsText->GetText(), StringData::SKILL_END_USE);

  game.mSkillUse[0] = false;
  SecurityManager::Instance->mGameInfoData.serverCheck = false;
  EXPECT_FALSE(pressableNextFrame());
  player.Play("expect not node skillUse0\ntap node retryButton\nuntil node skillUse0 5");
  EXPECT_TRUE(row.poss);
}

constexpr const char* kFirstRide = "processType=rides&actionType=upgrade&index=0";

// An intermediary that sends a purchase again when its reply is slow hands over the server's refusal of the
// second copy, though the first was sold. A refusal proves only that its own request sold nothing: the
// hearts stay held until the account shows what the server holds, and are paid once.
TEST_F(MenuPanels, APurchaseThatTheServerAnsweredTwiceIsPaidForOnce) {
  StopTheIsland();
  data.mSkillBalanceData[1].condition.clear();
  data.mUpgradeBlanceData[2].condition.clear();
  FaultyProxy proxy(ServerData::URL);
  ServerData::URL = proxy.Url();
  const struct {
    const char* tab;
    MenuPanel* panel;
    const char* request;
    std::function<void()> press;
    Cost price;
    std::function<bool()> sold;
  } cases[] = {
      {"ridesTab", game.mRidesUi, kFirstRide, [&] { game.mRidesUi->mOrderList[0]->Click(); },
       data.mRidesData[0].goodsCount, [&] { return account.buildComplete[0]; }},
      {"skillTab", game.mSkillUi, "actionType=skillUpgrade&index=1",
       [&] { game.mSkillUi->mOrderList[1]->Click(); }, data.mSkillBalanceData[1].goodsCount,
       [&] { return account.skillLevel[1] == 1; }},
      {"skillTab", game.mSkillUi, "processType=skill&actionType=upgrade&index=2",
       [&] { game.mSkillUi->mUpgradeList[2]->Click(); }, data.mUpgradeBlanceData[2].skill[0].goodsCount,
       [&] { return account.upgradeLevel[2] == 1; }},
  };
  for (const auto& [tab, panel, request, press, price, sold] : cases) {
    SCOPED_TRACE(request);
    hearts = price * 2.0;
    Open(tab);
    panel->Refresh();
    proxy.Spoil(request, FaultyProxy::Fault::SentTwice);
    press();
    player.Wait(0.5f);
    EXPECT_EQ(proxy.Unmet(), 0u);
    EXPECT_TRUE(sold());
    EXPECT_EQ(hearts, price);
    EXPECT_TRUE(game.mUserInfoData.heldPrice.empty());
    game.mNoticePop->Hide();
    player.Wait(0.5f);
  }
  const Cost left = hearts;
  player.Relaunch();
  EXPECT_EQ(GameManager::Instance->mUserInfoData.heart, left) << "Settled once";
}

// The first purchase of a ride meets an HTTP error, and the ride is bought again. However the two holds come
// to be settled, the ride rises once, to its own size, and the open row shows it built.
TEST(RideRaises, ARideRisesOnceToItsOwnSizeHoweverItsHoldsAreSettled) {
  using enum FaultyProxy::Fault;
  const struct {
    const char* name;
    // Meets the first purchase; with none, its request is lost to the network.
    std::optional<FaultyProxy::Fault> first;
    // Meets the account asked for on the way back online, when there is one.
    std::optional<FaultyProxy::Fault> reconnection;
  } cases[] = {
      {"HTTP error before the server", ErrorBefore, std::nullopt},
      {"HTTP error after the server", ErrorAfter, std::nullopt},
      {"lost, and an HTTP error for the account", std::nullopt, ErrorAfter},
      {"lost, and the account cut short", std::nullopt, CutAfter},
  };
  for (const auto& [name, first, reconnection] : cases) {
    SCOPED_TRACE(name);
    Player player({.startOnIsland = true, .fixture = "colony"});
    GameManager& game = *GameManager::Instance;
    game.mSlimeParent->SetActive(false);
    FaultyProxy proxy(ServerData::URL);
    ServerData::URL = proxy.Url();
    const Cost price = DataManager::Instance->mRidesData[0].goodsCount;
    Cost& hearts = game.mUserInfoData.heart;
    hearts = price * 3.0;
    player.Play(ToMenuTab("ridesTab"));
    RidesList& row = *game.mRidesUi->mOrderList[0];
    const Node& ride = game.mBuildingCtrl.at("0")->GetNode();
    const Vec3 size = ride.LocalScale();

    if (first) {
      proxy.Spoil(kFirstRide, *first);
    } else {
      player.SetNetwork(NetworkState::Off);
    }
    row.Click();
    player.Wait(0.2f);
    game.mNoticePop->Hide();
    if (reconnection) {
      player.SetNetwork(NetworkState::On);
      proxy.Spoil("processType=request", *reconnection);
      game.ServerConnCheck({});
      player.Wait(0.5f);
      game.mRidesUi->Refresh();
    }
    EXPECT_EQ(hearts, price * 2.0);
    row.Click();
    player.Wait(0.5f);
    game.mNoticePop->Hide();
    EXPECT_EQ(proxy.Unmet(), 0u);
    EXPECT_TRUE(SecurityManager::Instance->mSecurityData.buildComplete[0]);
    EXPECT_EQ(hearts, price * 2.0);
    EXPECT_TRUE(game.mUserInfoData.heldPrice.empty());
    player.Wait(7);
    EXPECT_TRUE(ride.ActiveSelf());
    EXPECT_EQ(ride.LocalScale(), size);
    EXPECT_EQ(row.normalButtonText->GetText(), StringData::COMPLETE);
  }
}

// The ride is sold behind an HTTP error, and the game is paused and resumed with its row open. The account
// that the resume asks for settles the hold, and the row shows the ride built.
TEST_F(MenuPanels, TheOpenRowShowsWhatASettlementBuilt) {
  StopTheIsland();
  FaultyProxy proxy(ServerData::URL);
  ServerData::URL = proxy.Url();
  const Cost price = data.mRidesData[0].goodsCount;
  hearts = price * 2.0;
  Open("ridesTab");
  RidesList& row = *game.mRidesUi->mOrderList[0];
  proxy.Spoil(kFirstRide, FaultyProxy::Fault::ErrorAfter);
  row.Click();
  player.Wait(0.2f);
  ASSERT_TRUE(game.mNoticePop->isShow);
  game.mNoticePop->Hide();
  player.Play("wait 0.5\npause\nwait 2\nresume\nwait 1");
  EXPECT_TRUE(account.buildComplete[0]);
  EXPECT_EQ(hearts, price);
  EXPECT_EQ(row.normalButtonText->GetText(), StringData::COMPLETE);
}

}  // namespace
}  // namespace pluvenna
