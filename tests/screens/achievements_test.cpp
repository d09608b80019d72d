/*
 * Plays the achievements window and compares its rows, rewards and countdown with the user's
 * counters and the account. The fixture opens the window first; tests then change the records and
 * call Refresh before they read the rows. Claims are pressed with the network on, held or off, or
 * through a proxy that spoils replies, to show that a level is paid once.
 */
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "player/player.h"
#include "protocol/server_data.h"
#include "screens/rewards/arch_list.h"
#include "screens/rewards/arch_ui.h"
#include "services/security_manager.h"
#include "shell/notice_pop.h"
#include "shell/vell_text.h"
#include "support/faulty_proxy.h"

namespace pluvenna {
namespace {

class AchievementsScreen : public testing::Test {
 protected:
  AchievementsScreen() { player.Play("until node archButton 5\ntap node archButton\nwait 1"); }

  ArchList& Row(int index, ArchUi::Tab tab = ArchUi::kTotalTab) {
    return *window.parent[tab]->GetAllInChildren<ArchList>().at(index);
  }

  // Joins what a row shows into one string: title, description, bar text, bar fill and whether it
  // can be claimed. The last is read from the yellow sprite of the button.
  std::string Reading(const ArchList& row) {
    const bool claimable = row.button->sprite == ImageManager::Instance->yellowButton;
    return fmt::format("{}|{}|{}|{:.2f}|{}", row.title->GetText(), row.desc->GetText(),
                       row.barText->GetText(), row.barImage->FillAmount(), claimable);
  }

  // Has to stay the first member: members are initialised in order, and the references below bind
  // to the instances that exist once the player has started the game.
  Player player{{.startOnIsland = true, .fixture = "rich"}};
  GameManager& game = *GameManager::Instance;
  UserInfoData& user = game.mUserInfoData;
  SecurityData& account = SecurityManager::Instance->mSecurityData;
  ArchUi& window = *game.mArchUi;
};

TEST_F(AchievementsScreen, EachKindMeasuresItsOwnProgressAndTheFooterAddsThemUp) {
  // Three slimes of level 220 make the total of 660 in the third row, and 220 of 1100 fills the
  // second to 0.20. Kind 2 is left out on purpose for the reward sum below.
  for (const int kind : {0, 1, 3}) game.mSlime.data.Add(KeyOf(kind), {.index = kind, .level = 220});
  user.slimeActionCount = 250;
  user.slimeRidesCount = 4;
  user.adsCount = 5;
  user.skillCount = 1000;
  user.heart = Cost(999, 'A');
  // The account holds the levels already claimed and a row shows the next one: 10 reads as LV.11
  // in row 1, and 19 as LV.20 in row 7. Row 3 has no level after its tenth and reads LV.MAX.
  account.achieve = {{"1", 10}, {"3", 10}, {"4", 5}, {"7", 19}};
  window.Refresh();

  const char* const expected[] = {
      "LV.1 새 친구|새싹 슬라임 만나기|1/1|1.00|true",
      "LV.11 쑥쑥 자라라|물방울 슬라임 레벨 1100 달성|220/1100|0.20|false",
      "LV.1 다 함께 레벨업|총 레벨 500 달성|660/500|1.00|true",
      "LV.MAX 섬 개척자|모든 업적을 달성했습니다.|MAX|1.00|false",
      "LV.6 부지런한 하루|활동 100회 하기|250/100|1.00|true",
      "LV.1 놀이공원 단골|놀이기구 5회 타기|4/5|0.80|false",
      "LV.1 선물 사냥꾼|광고 20회 보기|5/20|0.25|false",
      "LV.20 날씨 마법사|스킬 400회 사용하기|1000/400|1.00|true",
      "LV.1 하트 부자|하트 100.000B 모으기|999.000A/100.000B|0.50|false",
  };
  for (int i = 0; i < kAchievementCount; ++i) EXPECT_EQ(Reading(Row(i)), expected[i]);

  // The kinds stop at the missing third one, and the skills at their last level.
  const auto reward = [&](int row) { return Row(row).Record().Reward(); };
  // Claim all pays several levels of one row at once: row 0 for kinds 0 and 1, row 4 for two
  // levels that 250 activities cover. Rows short of their target, and the finished row 3, add
  // nothing.
  EXPECT_EQ(window.totalReward->GetText(), KeyOf(2 * reward(0) + reward(2) + 2 * reward(4) + reward(7)));
}

TEST_F(AchievementsScreen, NoLevelIsAskedForTwiceWhileAReplyIsOnItsWay) {
  user.skillCount = 20;
  window.Refresh();
  // Holds the network while the presses are made, so that all of them come before the first reply,
  // then lets it through.
  const auto pressAtOnce = [&](std::initializer_list<std::function<void()>> presses) {
    player.SetNetwork(NetworkState::Hold);
    for (const auto& press : presses) press();
    player.SetNetwork(NetworkState::On);
    player.Wait(0.5f);
  };
  const auto claimPiece = [&] { Row(3).Click(); };
  const auto claimSkills = [&] { Row(7).Click(); };
  const auto claimAll = [&] { window.TotalReward(); };

  // Claim all would also have raised row 7, so its level of 0 shows that the claim already under
  // way kept claim all from being sent.
  pressAtOnce({claimPiece, claimPiece, claimAll});
  EXPECT_EQ(account.achieve.at("3"), 1);
  EXPECT_EQ(account.achieve.at("7"), 0);
  // The same the other way round: one claim all is under way, and neither a second one nor the
  // row's own press adds a level.
  pressAtOnce({claimAll, claimAll, claimSkills});
  EXPECT_EQ(account.achieve.at("7"), 1);
}

// A claim sent while the network is down cannot be told from one whose reply was lost: the first press once
// it is back brings the account, and the next claims. A refusal is in doubt until the account that it asks
// for shows what the server paid.
TEST_F(AchievementsScreen, AFailedClaimChangesNothingAndCanBeRepeated) {
  // A copy, because account is a reference and follows the replies.
  const int cash = account.cash;
  player.SetNetwork(NetworkState::Off);
  Row(3).Click();
  player.Wait(0.5f);
  EXPECT_TRUE(game.mNoticePop->isShow);
  EXPECT_EQ(account.cash, cash);

  player.SetNetwork(NetworkState::On);
  // This press settles the doubt and pays nothing; the one after it makes the claim.
  Row(3).Click();
  player.Wait(0.5f);
  EXPECT_EQ(account.cash, cash);
  EXPECT_TRUE(user.claimInDoubt.empty());
  Row(3).Click();
  player.Wait(0.5f);
  EXPECT_EQ(account.cash, cash + Row(3).Record().Reward());

  // Puts the server far ahead of the window, which still offers a first level. The claim is
  // refused, and the account fetched after it brings the 1000 levels that turn the row to MAX.
  player.GetGame().server->EditAccount(user.index, [](SecurityData& stored) { stored.achieve["7"] = 1000; });
  user.skillCount = 20;
  window.Refresh();
  Row(7).Click();
  player.Wait(0.5f);
  EXPECT_TRUE(game.mNoticePop->isShow);
  EXPECT_TRUE(user.claimInDoubt.empty());
  EXPECT_EQ(account.achieve.at("7"), 1000);
  EXPECT_TRUE(Reading(Row(7)).ends_with("|MAX|1.00|false")) << Reading(Row(7));
}

TEST_F(AchievementsScreen, AMissionShowsNoMoreThanItsTargetAndOneWithoutAnEntryIsUnclaimed) {
  // Adds 50 to a mission whose target is 5, and the row still reads 5/5.
  game.AcheiveDayPlus(1, 50);
  // Missions 0 and 3 count as claimed, which gives the 2/5 below. Mission 1 has no entry and must
  // still read as claimable.
  account.achieveDay = {{"0", {.success = true}}, {"3", {.success = true}}};
  window.Refresh();
  EXPECT_EQ(Reading(Row(0, ArchUi::kDailyTab)), "오늘의 레벨업|슬라임 레벨업 100회|100/100|1.00|false");
  EXPECT_EQ(Reading(Row(1, ArchUi::kDailyTab)), "오늘의 날씨|스킬 5회 사용하기|5/5|1.00|true");
  EXPECT_EQ(window.totalDayTitle->GetText(), "미션 완료 보상 2/5");
  EXPECT_EQ(window.totalDayButtonImage->sprite, ImageManager::Instance->offButton);
}

TEST_F(AchievementsScreen, TheCountdownRunsToTheServersMidnight) {
  // At midnight itself the countdown reads 00:00:00, not 24:00:00. One second later 23:59:59 is
  // left, and 86,399 seconds later a single second.
  const std::pair<int, const char*> cases[] = {{0, "00:00:00"}, {1, "23:59:59"}, {86'399, "00:00:01"}};
  for (const auto& [second, left] : cases) {
    SecurityManager::Instance->mGameInfoData.serverTime = DateTime(2025, 5, 14).AddSeconds(second);
    // Calls the once-a-second callback directly, so the text changes without running the game,
    // which might move the time set above.
    game.mSecondCallback(0);
    EXPECT_EQ(window.totalDayResetTime->GetText(), Format(StringData::RESET_TIME_DESC, left));
  }
}

TEST(Attendance, ADayStaysClaimableAfterAFailedClaim) {
  Player player({.startOnIsland = true, .fixture = "rich"});
  player.Play("skip 86400\nrelaunch\nwait 1");
  // Presses the same button offline and again after the network is back. The notice has to be
  // closed in between.
  player.Play(R"(
    network off
    tap node attendButton0
    until "인터넷 연결을 확인해 주세요." 1
    wait 1
    tap node noticePop/okButton
    network on
    wait 1
    tap node attendButton0
    until "1,000,020" 1
  )");
}

// A claim whose reply is lost after the server has paid is in doubt, for the server cannot tell a claim
// made again from the next level's. Neither its row nor claim all can be pressed until an account shows
// what the server holds: a press only asks for one. Then the row shows that account, and the level has been
// paid once.
TEST(AchievementClaims, AClaimWhoseReplyWasLostIsPaidOnce) {
  using enum FaultyProxy::Fault;
  enum class Then { PressedOnceOnline, RelaunchedOffline, RelaunchedOnline };
  const struct {
    const char* name;
    // Spoils the claim's reply and the account asked for after it; with none, the connection drops.
    std::optional<FaultyProxy::Fault> fault;
    Then then;
    bool inBulk;
  } cases[] = {
      {"the connection dropped", std::nullopt, Then::PressedOnceOnline, false},
      {"an HTTP error after the server", ErrorAfter, Then::PressedOnceOnline, false},
      {"a reply cut short", CutAfter, Then::PressedOnceOnline, false},
      {"dropped, relaunched offline", std::nullopt, Then::RelaunchedOffline, false},
      {"dropped, relaunched online", std::nullopt, Then::RelaunchedOnline, false},
      {"claim all, an HTTP error after the server", ErrorAfter, Then::PressedOnceOnline, true},
  };
  for (const auto& [name, fault, then, inBulk] : cases) {
    SCOPED_TRACE(name);
    Player player({.startOnIsland = true, .fixture = "rich"});
    // The proxy is given the server's address before that address is replaced by its own; the
    // other way round it would point at itself.
    FaultyProxy proxy(ServerData::URL);
    ServerData::URL = proxy.Url();
    const auto open = [&] { player.Play("until node archButton 5\ntap node archButton\nwait 1"); };
    // These helpers look their objects up at each call and keep no reference, so after Relaunch
    // they read the game that is running then.
    const auto window = [] { return GameManager::Instance->mArchUi; };
    const auto row = [&] { return window()->parent[ArchUi::kTotalTab]->GetAllInChildren<ArchList>().at(3); };
    const auto pressable = [](const Image* button) {
      return button->sprite != ImageManager::Instance->offButton;
    };
    const auto account = []() -> const SecurityData& { return SecurityManager::Instance->mSecurityData; };
    const auto pressAll = [&] {
      row()->Click();
      window()->TotalReward();
      player.Wait(0.5f);
    };
    open();
    const int cash = account().cash;
    const int reward = row()->Record().Reward();
    std::string total = window()->totalReward->GetText();
    // std::stoi stops at a comma and would read "1,200" as 1.
    std::erase(total, ',');
    const int paid = inBulk ? std::stoi(total) : reward;

    // Both faults are set before the press, as the account is asked for right after the claim
    // fails. Without a fault, Hold lets the claim reach the server while its reply waits.
    if (fault) {
      proxy.Spoil("processType=achieve", *fault);
      proxy.Spoil("processType=request", *fault);
    } else {
      player.SetNetwork(NetworkState::Hold);
    }
    if (inBulk) {
      window()->TotalReward();
    } else {
      row()->Click();
    }
    EXPECT_THAT(player.GetGame().platform.settings.GetString(DATA::USER), testing::HasSubstr("ClaimData"))
        << "Stored with the press, for a game that is killed before the reply";
    player.Wait(0.2f);
    // Going from Hold to Off loses the waiting reply. The short wait before it gives the server
    // time to pay.
    if (!fault) player.SetNetwork(NetworkState::Off);
    player.Wait(0.5f);
    EXPECT_TRUE(GameManager::Instance->mNoticePop->isShow);
    GameManager::Instance->mNoticePop->Hide();
    if (then == Then::PressedOnceOnline) {
      EXPECT_FALSE(pressable(row()->button));
      EXPECT_FALSE(pressable(window()->totalButtonImage));
      // Calls the handlers directly, so they have to turn the presses down themselves, whatever
      // the buttons look like.
      pressAll();
      player.SetNetwork(NetworkState::On);
      row()->Click();
      player.Wait(1);
    } else {
      // Offline, the window cannot be opened: the way back online brings the account first.
      player.SetNetwork(then == Then::RelaunchedOnline ? NetworkState::On : NetworkState::Off);
      player.Relaunch();
      player.SetNetwork(NetworkState::On);
      player.Play("pause\nwait 1\nresume\nwait 1");
      open();
    }
    // Shows that the faults that were set did occur; a case without one has none to meet.
    EXPECT_EQ(proxy.Unmet(), 0u);
    EXPECT_EQ(account().achieve.at("3"), 1);
    EXPECT_EQ(account().cash, cash + paid);
    EXPECT_FALSE(pressable(row()->button)) << "The next level is not reached";
    EXPECT_TRUE(GameManager::Instance->mUserInfoData.claimInDoubt.empty());

    // One more press, then a sign-in that fetches the account again: a second payment kept by the
    // server would show in the level or the cash.
    row()->Click();
    player.Wait(0.5f);
    player.SignIn();
    EXPECT_EQ(account().achieve.at("3"), 1);
    EXPECT_EQ(account().cash, cash + paid);
  }
}

}  // namespace
}  // namespace pluvenna
