#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <regex>
#include <thread>

#include "core/game_manager.h"
#include "engine/scene/time.h"
#include "holders/data_manager.h"
#include "platform/stored_settings.h"
#include "player/play_steps.h"
#include "player/player.h"
#include "protocol/server_data.h"
#include "screens/menu/skill_level_list.h"
#include "screens/menu/skill_ui.h"
#include "screens/menu/upgrade_level_list.h"
#include "screens/rewards/arch_list.h"
#include "screens/rewards/arch_ui.h"
#include "server/game_server.h"
#include "services/security_manager.h"
#include "services/server_request.h"
#include "shell/notice_pop.h"
#include "support/faulty_proxy.h"

namespace pluvenna {
namespace {

using namespace std::chrono_literals;
using Fault = FaultyProxy::Fault;

GameManager& Game() { return *GameManager::Instance; }
const SecurityData& Account() { return SecurityManager::Instance->mSecurityData; }
const Cost& Hearts() { return Game().mUserInfoData.heart; }

constexpr const char* kAccountRequest = "processType=achieve&actionType=request";
// How long a request waits for the one before it, at most, and the wait overlay's own second.
constexpr double kLongestWait = 3;
constexpr double kOverlaySeconds = 1;
constexpr int kUpgrade = 2;
constexpr int kAchievement = 3;

// What a player presses: the heart present's upgrade, whose first step is for hearts, or the claim of an
// achievement that is ready.
struct Press {
  const char* name;
  // Holds the press's request.
  const char* match;
  std::function<void()> press;
};

const Press kUpgradePress{"the upgrade for hearts", "actionType=upgrade&index=2",
                          [] { Game().mSkillUi->mUpgradeList[kUpgrade]->Click(); }};
const Press kClaimPress{
    "the claim", "processType=achieve&actionType=reward", [] {
      Game().mArchUi->parent[ArchUi::kTotalTab]->GetAllInChildren<ArchList>().at(kAchievement)->Click();
    }};

// Frames in real time, for replies out of lockstep need it to land, until the condition holds or a few
// seconds pass. With a pause of a frame's length between them, the game's clock runs no faster than the
// network's, as in a window.
bool RealTimeUntil(Player& player, const std::function<bool()>& condition, int frames = 3000,
                   std::chrono::milliseconds pause = 1ms) {
  for (int frame = 0; frame < frames; ++frame) {
    if (condition()) return true;
    player.Frame();
    std::this_thread::sleep_for(pause);
  }
  return condition();
}

// A game on the island whose replies run out of lockstep, through a proxy, with the upgrade and the
// achievements screen at hand. The upgrade's price is in hand twice.
struct Island {
  Island() {
    Game().mSlimeParent->SetActive(false);
    ServerData::URL = proxy.Url();
    UpgradeBlanceData& upgrade = DataManager::Instance->mUpgradeBlanceData[kUpgrade];
    upgrade.condition.clear();
    price = upgrade.skill[0].goodsCount;
    Game().mUserInfoData.heart = price * 2.0;
    player.Play(ToMenuTab("skillTab"));
    player.Play("until node archButton 5\ntap node archButton\nwait 1");
    heartsAtStart = Hearts();
    Http().SetLockstep(false);
  }

  HttpClient& Http() { return player.GetGame().platform.http; }

  bool Until(const std::function<bool()>& condition, int frames = 3000) {
    return RealTimeUntil(player, condition, frames);
  }

  // Frames of a frame's length in real time, until the condition holds or `seconds` pass.
  bool PacedUntil(const std::function<bool()>& condition, double seconds) {
    return RealTimeUntil(player, condition, static_cast<int>(seconds / Player::kFrameSeconds), 16ms);
  }

  // The press, its request held back before it reaches the server.
  void PressHeld(const Press& press) {
    proxy.Spoil(press.match, Fault::RequestHeld);
    press.press();
  }

  // A later request has a moment to be answered and its reply held too, unless it waits for the held one.
  // Then what the proxy holds goes on, and every reply that it brings lands in one frame, in the order of
  // sending.
  void ReleaseIntoOneFrame() {
    Until([&] { return proxy.Holding() == 2; }, 300);
    Http().SetNetwork(NetworkState::Hold);
    proxy.Release();
    std::this_thread::sleep_for(200ms);
    Http().WaitUntilLanded();
    Http().SetNetwork(NetworkState::On);
    player.Frame();
  }

  SecurityData ServerAccount() {
    SecurityData account;
    player.GetGame().server->EditAccount(Game().mUserInfoData.index,
                                         [&](const SecurityData& stored) { account = stored; });
    return account;
  }

  // Lets whatever is held go on, and waits until nothing waits for the account, with no press: the island
  // asks for it by itself. Then the island shows what the server holds, and each step was paid once.
  void ExpectWhatTheServerHolds() {
    const auto settled = [&] {
      proxy.Release();
      return Http().InFlight() == 0 && proxy.Holding() == 0 && Game().mUserInfoData.heldPrice.empty() &&
             Game().mUserInfoData.claimInDoubt.empty() && !SecurityManager::Instance->AccountInDoubt();
    };
    ASSERT_TRUE(Until(settled));
    // Anything late lands at the server meanwhile.
    Until([] { return false; }, 300);
    const SecurityData server = ServerAccount();
    EXPECT_LE(server.upgradeLevel[kUpgrade], 1) << "One press sells one level";
    EXPECT_LE(server.achieve.at(KeyOf(kAchievement)), 1) << "One claim is paid once";
    EXPECT_EQ(Account().upgradeLevel[kUpgrade], server.upgradeLevel[kUpgrade]);
    EXPECT_EQ(Account().achieve.at(KeyOf(kAchievement)), server.achieve.at(KeyOf(kAchievement)));
    EXPECT_EQ(Account().cash, server.cash);
    EXPECT_EQ(Account().skillLevel, server.skillLevel);
    EXPECT_EQ(Hearts(), heartsAtStart - price * static_cast<double>(server.upgradeLevel[kUpgrade]));
  }

  Player player{{.startOnIsland = true, .fixture = "rich"}};
  FaultyProxy proxy{ServerData::URL};
  Cost price;
  Cost heartsAtStart;
};

// The upgrade's request is slow to reach the server. Meanwhile a claim meets an HTTP error before the
// server, and the island asks for the account, which the server answers before the upgrade arrives. Then
// the server sells, and both replies land in one frame: the account that came last by its number must not
// give the hearts of the sale back.
TEST(ReplyOrder, ASaleThatReachesTheServerAfterALaterAccountIsPaidOnce) {
  Island island;
  island.PressHeld(kUpgradePress);
  ASSERT_TRUE(island.Until([&] { return island.proxy.Holding() == 1; }));
  island.proxy.Spoil(kClaimPress.match, Fault::ErrorBefore);
  island.proxy.Spoil("processType=request", Fault::ReplyHeld);
  kClaimPress.press();
  island.ReleaseIntoOneFrame();
  island.ExpectWhatTheServerHolds();
}

// A press whose request reaches the server after a request for the account that the game sent after it,
// as the achievements button sends, and whose reply lands first.
TEST(ReplyOrder, APressThatReachesTheServerAfterALaterRequestIsShownAsTheServerHoldsIt) {
  for (const Press& press : {kUpgradePress, kClaimPress}) {
    SCOPED_TRACE(press.name);
    Island island;
    island.PressHeld(press);
    ASSERT_TRUE(island.Until([&] { return island.proxy.Holding() == 1; }));
    island.proxy.Spoil(kAccountRequest, Fault::ReplyHeld);
    SecurityManager::Instance->Request(ProcessType::ACHIEVE, ActionType::REQUEST, 0, 0, [](bool) {});
    island.ReleaseIntoOneFrame();
    island.ExpectWhatTheServerHolds();
  }
}

// A press whose reply the game gave up on, which took it offline, reaches the server after the account that
// the way back online asked for: that account gave the hearts back, or ended the claim's doubt.
TEST(ReplyOrder, APressThatTheGameGaveUpOnChangesNothingWhenItArrivesLate) {
  for (const Press& press : {kUpgradePress, kClaimPress}) {
    SCOPED_TRACE(press.name);
    Island island;
    island.Http().LimitTimeouts(300ms);
    island.PressHeld(press);
    ASSERT_TRUE(island.Until([] { return !GameManager::Online(); }));
    Game().mNoticePop->Hide();
    std::optional<bool> online;
    Game().ServerConnCheckLoading([&](bool back) { online = back; });
    ASSERT_TRUE(island.Until([&] { return online.has_value(); }));
    ASSERT_TRUE(*online);
    ASSERT_TRUE(island.Until([] { return !Game().AwaitsAccount(); }));
    ASSERT_EQ(island.proxy.Holding(), 1u);
    island.proxy.Release();
    island.ExpectWhatTheServerHolds();
    island.Http().LimitTimeouts({});
  }
}

// An intermediary delivers the press's request twice.
TEST(ReplyOrder, APressDeliveredTwiceIsCarriedOutOnce) {
  for (const Press& press : {kUpgradePress, kClaimPress}) {
    SCOPED_TRACE(press.name);
    Island island;
    island.proxy.Spoil(press.match, Fault::SentTwice);
    press.press();
    island.ExpectWhatTheServerHolds();
    const SecurityData server = island.ServerAccount();
    EXPECT_EQ(server.upgradeLevel[kUpgrade] + server.achieve.at(KeyOf(kAchievement)), 1);
  }
}

// On a sound connection, presses that change the account go to the server one after another, whatever
// else is under way: none is refused for its order. A request before them whose reply is slow holds them
// back, and the account never goes back.
TEST(ReplyOrder, OnASoundConnectionEveryPressIsCarriedOut) {
  {
    SCOPED_TRACE("two presses in one frame, beside the island's own asking");
    Island island;
    SecurityManager::Instance->DoubtAccount();
    Game().AskForAccount({});
    kUpgradePress.press();
    kClaimPress.press();
    island.ExpectWhatTheServerHolds();
    EXPECT_EQ(Account().upgradeLevel[kUpgrade], 1);
    EXPECT_EQ(Account().achieve.at(KeyOf(kAchievement)), 1);
  }
  {
    SCOPED_TRACE("a press while a request's reply is slow");
    Island island;
    island.proxy.Spoil(kAccountRequest, Fault::ReplyHeld);
    std::optional<bool> answered;
    SecurityManager::Instance->Request(ProcessType::ACHIEVE, ActionType::REQUEST, 0, 0,
                                       [&](bool success) { answered = success; });
    ASSERT_TRUE(island.Until([&] { return island.proxy.Holding() == 1; }));
    const double pressed = Time::Now();
    kUpgradePress.press();
    island.Until([] { return false; }, 120);
    EXPECT_EQ(island.ServerAccount().upgradeLevel[kUpgrade], 0) << "It waits for the one before it a while";
    bool wentBack = false;
    const auto watch = [&] {
      wentBack |= answered && Account().upgradeLevel[kUpgrade] == 0 && Game().mUserInfoData.heldPrice.empty();
    };
    ASSERT_TRUE(island.Until([&] {
      watch();
      return Account().upgradeLevel[kUpgrade] == 1;
    }));
    EXPECT_LT(Time::Now() - pressed, kLongestWait + 0.5) << "but not for its reply";
    ASSERT_TRUE(island.Until([&] {
      island.proxy.Release();
      watch();
      return answered.has_value();
    }));
    EXPECT_TRUE(*answered);
    EXPECT_FALSE(wentBack);
    island.ExpectWhatTheServerHolds();
  }
}

// Buys the next level of the first skill at the price that the account in hand shows: for gems from the
// second level on.
void PressSkillLevel(std::optional<bool>& answered) {
  const int level = Account().skillLevel[0];
  const int cash = DataManager::Instance->mSkillBalanceData[0].skill.at(level).cashCount;
  SecurityManager::Instance->Request(ProcessType::SKILL, ActionType::SKILL_UPGRADE, 0, cash,
                                     [&answered](bool success) { answered = success; });
}

bool NoneAsking() {
  const UserInfoData& user = Game().mUserInfoData;
  const auto asking = [](const auto& each) { return each.asking; };
  return std::none_of(user.heldPrice.begin(), user.heldPrice.end(), asking) &&
         std::none_of(user.claimInDoubt.begin(), user.claimInDoubt.end(), asking);
}

// On a dead network, presses of every kind that the server carries out (an upgrade for hearts, a claim, a
// skill's level for gems and a cloud save) end with the first one's time-out: none is sent after the game
// has gone offline, and the way back online waits for none of them. Then the island shows what the server
// holds.
TEST(ReplyOrder, OnADeadNetworkThePressesEndWithinOneTimeOut) {
  constexpr auto kTimeout = 2s;
  Island island;
  island.Http().LimitTimeouts(kTimeout);
  island.proxy.SetDead(true);
  const std::size_t seenBefore = island.proxy.Seen("");
  const auto start = std::chrono::steady_clock::now();
  kUpgradePress.press();
  kClaimPress.press();
  std::optional<bool> levelled, saved;
  PressSkillLevel(levelled);
  Game().GameSave([&](bool success) { saved = success; });

  ASSERT_TRUE(island.PacedUntil([] { return !GameManager::Online(); }, 3 * kTimeout.count()));
  const bool ended =
      island.PacedUntil([&] { return levelled && saved && NoneAsking(); }, kOverlaySeconds + 0.5);
  EXPECT_TRUE(ended) << "All end with the first one's time-out";
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2 * kTimeout);
  EXPECT_EQ(island.proxy.Seen("") - seenBefore, 1u) << "None is sent after the game has gone offline";
  EXPECT_TRUE(Game().mNoticePop->isShow);
  Game().mNoticePop->Hide();

  island.proxy.SetDead(false);
  std::optional<bool> online;
  Game().ServerConnCheckLoading([&](bool back) { online = back; });
  ASSERT_TRUE(island.PacedUntil([&] { return online.has_value(); }, kOverlaySeconds + 0.5))
      << "The way back online waits for nothing sent before it";
  EXPECT_TRUE(*online);
  island.ExpectWhatTheServerHolds();
  island.Http().LimitTimeouts({});
}

// With the time-out left long, a press behind a request that hangs waits a few seconds, not for the reply: a
// skill's level for gems behind a claim, a cloud save behind an upgrade. When the request that hung goes
// on, it reaches the server after the later one and is refused, and the island comes to show what the
// server holds, each step paid once.
TEST(ReplyOrder, APressBehindARequestThatHangsIsCarriedOutWithinAFewSeconds) {
  struct Case {
    const char* name;
    const Press& held;
    bool save;
  };
  for (const Case& each : {Case{"a skill's level behind a claim", kClaimPress, false},
                           Case{"a cloud save behind an upgrade", kUpgradePress, true}}) {
    SCOPED_TRACE(each.name);
    Island island;
    std::optional<bool> learnt;
    PressSkillLevel(learnt);
    ASSERT_TRUE(island.Until([&] { return learnt.has_value(); }));
    const int level = Account().skillLevel[0];
    island.PressHeld(each.held);
    ASSERT_TRUE(island.Until([&] { return island.proxy.Holding() == 1; }));

    const double pressed = Time::Now();
    std::optional<bool> saved;
    SkillLevelupPop& pop = *Game().mSkillLevelupPop;
    if (each.save) {
      Game().GameSave([&](bool success) { saved = success; });
    } else {
      pop.Open(0);
      pop.Click();
    }
    const auto carriedOut = [&] {
      return each.save ? saved.has_value() : !pop.isShow && Account().skillLevel[0] == level + 1;
    };
    ASSERT_TRUE(island.Until(carriedOut));
    EXPECT_LT(Time::Now() - pressed, kLongestWait + (each.save ? kOverlaySeconds : 0) + 0.5);
    EXPECT_TRUE(saved.value_or(true));
    island.ExpectWhatTheServerHolds();
    EXPECT_EQ(island.proxy.Seen(each.held.match), 1u);
  }
}

int ServerSkillLevel(Player& player) {
  int level = -1;
  player.GetGame().server->EditAccount(Game().mUserInfoData.index,
                                       [&](const SecurityData& stored) { level = stored.skillLevel[0]; });
  return level;
}

// Buys the next level of the first skill by a request of its own, at the server's price, and tells how the
// server answered.
ReplyStatus BuyASkillLevel(Player& player) {
  const int level = ServerSkillLevel(player);
  const int cash = DataManager::Instance->mSkillBalanceData[0].skill.at(level).cashCount;
  std::optional<ReplyStatus> answer;
  SecurityManager::Instance->Request(
      ProcessType::SKILL, ActionType::SKILL_UPGRADE, 0, cash,
      SecurityManager::StatusCallback([&](ReplyStatus status) { answer = status; }));
  if (!player.WaitUntil([&] { return answer.has_value(); }, 5)) throw PlayError("no answer");
  player.Wait(0.5f);
  return *answer;
}

// The next level of the first skill is carried out at once.
void ExpectSold(Player& player, const char* after) {
  SCOPED_TRACE(after);
  const int level = ServerSkillLevel(player);
  EXPECT_EQ(BuyASkillLevel(player), ReplyStatus::Success);
  EXPECT_EQ(ServerSkillLevel(player), level + 1);
  EXPECT_EQ(Account().skillLevel[0], level + 1);
}

void ComeOnline(Player& player) {
  player.SetNetwork(NetworkState::On);
  std::optional<bool> online;
  Game().ServerConnCheckLoading([&](bool back) { online = back; });
  if (!player.WaitUntil([&] { return online.has_value(); }, 5) || !*online) throw PlayError("still offline");
}

// Request numbers go on rising across a relaunch, a kill between a press and its reply, an offline launch
// that comes online and the restart of a cloud load: after each, a purchase is carried out at once. A data
// folder put back to an earlier copy of itself numbers from behind the server: an online launch goes past
// the server's number with the sign-in, an offline one after at most one refusal.
TEST(ReplyOrder, AfterEveryRestartTheNextPurchaseIsCarriedOut) {
  Player player({.startOnIsland = true, .fixture = "rich"});
  Game().mSlimeParent->SetActive(false);
  const auto expectSold = [&](const char* after) { ExpectSold(player, after); };
  expectSold("the first launch");
  std::string earlierCopy;
  player.Relaunch([&](StoredSettings& settings) { earlierCopy = settings.GetString(DATA::GAME_INFO); });
  expectSold("a relaunch");

  {
    FaultyProxy proxy(ServerData::URL);
    ServerData::URL = proxy.Url();
    player.GetGame().platform.http.SetLockstep(false);
    proxy.Spoil("actionType=skillUpgrade", FaultyProxy::Fault::ReplyHeld);
    const int level = ServerSkillLevel(player);
    SecurityManager::Instance->Request(ProcessType::SKILL, ActionType::SKILL_UPGRADE, 0,
                                       DataManager::Instance->mSkillBalanceData[0].skill.at(level).cashCount,
                                       [](bool) {});
    ASSERT_TRUE(RealTimeUntil(player, [&] { return proxy.Holding() == 1; }));
    ASSERT_EQ(ServerSkillLevel(player), level + 1) << "Sold, and the reply still to come";
    // Killed now, the game leaves what it has stored, and nothing that a clean quit would store.
    const std::string stored = player.GetGame().platform.settings.GetString(DATA::GAME_INFO);
    player.SetNetwork(NetworkState::Off);
    player.Relaunch([&](StoredSettings& settings) { settings.SetString(DATA::GAME_INFO, stored); });
    proxy.Release();
  }
  ComeOnline(player);
  expectSold("a kill before the reply, and an offline launch that came online");

  player.Play(kCloudSave);
  player.Play(kCloudLoad);
  player.Play("until node settingButton 8\nwait 3");
  expectSold("a cloud load");

  const auto restore = [&](StoredSettings& settings) {
    for (const char* copy : {"", ".good"})
      settings.SetString(std::string(DATA::GAME_INFO) + copy, earlierCopy);
  };
  player.Relaunch(restore);
  expectSold("an earlier copy of the data folder, launched online");
  player.SetNetwork(NetworkState::Off);
  player.Relaunch(restore);
  ComeOnline(player);
  const int level = ServerSkillLevel(player);
  const ReplyStatus first = BuyASkillLevel(player);
  EXPECT_EQ(first, ReplyStatus::Refused) << "Numbered from behind the server, with nothing to tell it";
  expectSold("an earlier copy of the data folder, launched offline, after one refusal");
  EXPECT_EQ(ServerSkillLevel(player), level + 1);

  // An earlier version could store a number at the top of the range, which leaves no room above it: the
  // game comes down to the server's.
  player.Relaunch([](StoredSettings& settings) {
    static const std::regex kNumber(R"("requestNumber":\d+)");
    for (const char* copy : {"", ".good"}) {
      const std::string key = std::string(DATA::GAME_INFO) + copy;
      settings.SetString(key,
                         std::regex_replace(settings.GetString(key), kNumber,
                                            fmt::format(R"("requestNumber":{})", kLargestRequestNumber)));
    }
  });
  expectSold("a number at the top of the range");
}

// No number that a reply states, at the top of the range, past it or unreadable, stops the purchases after
// it or the next launch: one that would leave the game no room to go on is not followed.
TEST(ReplyOrder, NoStatedNumberStopsThePurchasesOrTheLaunch) {
  for (const char* stated :
       {"9007199254740991", "9007199254740992", "9223372036854775807", "9223372036854775808", "many", "-3"}) {
    SCOPED_TRACE(stated);
    Player player({.startOnIsland = true, .fixture = "rich"});
    Game().mSlimeParent->SetActive(false);
    const auto expectSold = [&](const char* after) { ExpectSold(player, after); };
    {
      FaultyProxy proxy(ServerData::URL);
      ServerData::URL = proxy.Url();
      proxy.Restate("actionType=skillUpgrade", stated);
      expectSold("a purchase whose reply states it");
      expectSold("the purchase after it");
      proxy.Restate(std::string(ServerData::MEMBER_INFO), stated);
      player.SignIn();
      expectSold("a sign-in that states it");
      expectSold("the purchase after that");
      EXPECT_EQ(proxy.Unmet(), 0u);
    }
    player.Relaunch();
    expectSold("a relaunch");
  }
}

}  // namespace
}  // namespace pluvenna
