/*
 * Runs the main loop in controlled steps and checks what its timers, dispatch passes and skills do
 * to the saved records. The MainLoop tests mostly advance the engine by exact amounts, the
 * Dispatch tests mostly call the dispatcher's passes themselves, and the skill tests start a skill
 * and let it play out. SkillRelaunch closes the game during or after a skill and compares hearts
 * and cooldown across the restart. Timers, levels and flags are set before the step or use that
 * reads them.
 */
#include <algorithm>
#include <string>

#include "core/dispatcher.h"
#include "core/slime/slime_ctrl.h"
#include "data/string_data.h"
#include "player/island_test.h"
#include "player/play_steps.h"
#include "screens/menu/skill_button_list.h"
#include "screens/menu/skill_ui.h"
#include "screens/rewards/away_pop.h"
#include "screens/rows.h"
#include "shell/badge_manager.h"
#include "shell/main_ui.h"
#include "shell/vell_text.h"
#include "world/offers/present_ctrl.h"

namespace pluvenna {
namespace {

class MainLoop : public IslandTest {
 protected:
  // Gives the engine one frame of a chosen length, so a timer can be made to land on an exact
  // value.
  void Step(float seconds) { player.GetGame().engine.Step(seconds); }
};

TEST_F(MainLoop, TheServerClockGainsHalfASecondAStepAndDropsTheExcess) {
  const DateTime start = Member().serverTime;
  // Two steps make 0.6 seconds, of which the clock takes 0.5 and drops 0.1. Eight steps therefore
  // add 4 * 0.5 = 2 seconds and not 2.4.
  for (int frame = 0; frame < 8; ++frame) Step(0.3f);
  EXPECT_EQ((Member().serverTime - start).TotalSeconds(), 2);
}

TEST_F(MainLoop, ACooldownThatLandsExactlyOnZeroStillAnnouncesItself) {
  // Hidden first, so that a present found showing afterwards was brought up by this step.
  for (PresentCtrl* present : Hub().mPresentCtrl) present->ObjHide();
  // 0.25 has an exact binary form, so one step of 0.25 leaves precisely zero. A check for values
  // below zero alone would miss it.
  User().cashAdsCooltime = 0.25f;
  User().upgradeCooltime[1] = 0.25f;
  Step(0.25f);
  EXPECT_FALSE(Hub().mPresentCtrl[0]->isShow);
  EXPECT_TRUE(Hub().mPresentCtrl[1]->isShow && Hub().mPresentCtrl[2]->isShow);
  for (const char* key : {BADGE_KEY::STORE_CASH, BADGE_KEY::MENU_SKILL}) {
    EXPECT_TRUE(BadgeManager::Instance->badgeData.data.contains(key)) << key;
  }
}

TEST_F(MainLoop, AnAbsenceShortensCooldownsAndOpensTheWindowOnlyWhenItEarnedSomething) {
  const auto limit = static_cast<float>(Balance().mGlobalBlanceData.awayShowTime);
  const auto opensAfter = [&](float seconds) {
    User().skillCooltime[0] = 1000;
    Hub().mAwayTime = seconds;
    Step(0.25f);
    // The cooldown loses the absence only. The 0.25 seconds of the step itself are not taken off
    // as well.
    EXPECT_EQ(User().skillCooltime[0], 1000 - seconds);
    return Hub().mAwayPop->isShow;
  };
  EXPECT_FALSE(opensAfter(limit + 1)) << "No slime";
  const SlimeData& slime = AddSlime(0);
  const float heartTimer = slime.heartTimer;
  // An absence equal to the limit does not open the window; it has to be longer.
  EXPECT_FALSE(opensAfter(limit));
  Hub().mTutorial = true;
  EXPECT_FALSE(opensAfter(limit + 1));
  Hub().mTutorial = false;
  EXPECT_TRUE(opensAfter(limit + 1));
  // Three steps have run since the slime was added, 3 * 0.25 = 0.75. The absences shorten the
  // skill's cooldown but not the heart timer.
  EXPECT_EQ(slime.heartTimer, heartTimer - 0.75f);
}

TEST_F(MainLoop, ADelayFiresOnceAndOneArmedByAnotherCountsFromTheNextFrame) {
  std::string fired;
  // The second step fires "a", which arms "7" again from inside its own callback and "8" with no
  // delay. "8" still waits for the third step, and the new "7" needs the third and fourth, which
  // gives "ab" and then "abc". The last two steps show that nothing repeats.
  Hub().FSMDelay("7", 0.5f, [&] {
    Hub().FSMDelay("7", 0.5f, [&] { fired += "c"; });
    Hub().FSMDelay("8", 0, [&] { fired += "b"; });
    fired += "a";
  });
  for (const char* expected : {"", "a", "ab", "abc", "abc", "abc"}) {
    Step(0.25f);
    EXPECT_EQ(fired, expected);
  }
}

TEST_F(MainLoop, TimersRestWhileASlimeIsBeingBornOrIsBusy) {
  Hub().SlimeCreate(3);
  SlimeData& worker = AddSlime(0);
  Hub().mSlimeCtrl.at("0")->MoveActivity("0", "0");
  // Read after the slime has been sent off, so any later change would mean that the timer runs
  // while it works.
  const float rest = worker.actionTimer;
  player.Wait(2);
  EXPECT_EQ(Hub().mSlime.data.at("3").heartTimer, Balance().mGlobalBlanceData.heartTimer);
  EXPECT_EQ(worker.actionTimer, rest);
}

TEST_F(MainLoop, APaperIncomePaysAMultipleOfAllRewardsAndStartsOver) {
  AddSlime(0, 5);
  AddSlime(1, 9);
  const PaperInfoData& row = Balance().mPaperBalanceData.data[1];
  User().heart = {};
  // The timer ends inside the step. It then restarts at the full row.timer, without carrying over
  // the 0.15 seconds by which the step overshot.
  User().paper.at("1").timer = 0.1f;
  Step(0.25f);
  EXPECT_EQ(User().heart,
            (Hub().GetSlimeRewardValue(0, "0") + Hub().GetSlimeRewardValue(1, "1")) * row.value);
  EXPECT_EQ(User().paper.at("1").timer, row.timer);
}

class Dispatch : public IslandTest {
 protected:
  static void AddRestedSlimes(int count) {
    // The next kind is the number of slimes present, so keys stay distinct as long as the earlier
    // ones were added from 0 upwards. An action timer of zero makes a slime ready to be sent.
    for (; count > 0; --count) AddSlime(static_cast<int>(Hub().mSlime.data.size())).actionTimer = 0;
  }
  static int Riders(const char* ride) { return Hub().mBuilding.data.at(ride).useSlimeCount; }
  static int Workers(const char* activity, const char* spot) {
    return Hub().mActivityData.data.at(activity).at(spot).useSlimeCount;
  }
};

TEST_F(Dispatch, ANewRideWaitsTwentyPassesAndThenForAWholePair) {
  Dispatcher dispatcher(Hub());
  // This pass runs while the ride is unbuilt, so the dispatcher later sees it as new and makes it
  // wait.
  dispatcher.RidesPass();
  Account().buildComplete[0] = true;
  AddRestedSlimes(2);
  for (int pass = 0; pass < 20; ++pass) dispatcher.RidesPass();
  EXPECT_EQ(Riders("0"), 0);

  // The twenty passes are over, but one of the two slimes is now resting, and a single one is not
  // sent to an empty ride. The third slime completes the pair, and the two riders count as one
  // ride.
  Hub().mSlime.data.at("1").actionTimer = 1;
  dispatcher.RidesPass();
  EXPECT_EQ(Riders("0"), 0);
  AddRestedSlimes(1);
  dispatcher.RidesPass();
  EXPECT_EQ(Riders("0"), 2);
  EXPECT_EQ(User().slimeRidesCount, 1);
}

TEST_F(Dispatch, ALoneRiderGetsOneCompanionOnTheSeatThatIsFree) {
  Account().buildComplete[0] = true;
  SlimeData& first = AddSlime(9);
  Hub().mSlimeCtrl.at("9")->MoveBuilding("0");
  // The first rider is moved to seat 1, which leaves seat 0 free. A seat chosen by the number of
  // riders would be 1 again and collide with it.
  first.buildingOrder = 1;
  SlimeData& second = AddSlime(5);
  second.actionTimer = 0;
  // This dispatcher is created after the ride was built, so its first pass can already send the
  // companion.
  Dispatcher(Hub()).RidesPass();
  EXPECT_EQ(Riders("0"), 2);
  EXPECT_EQ(second.buildingOrder, 0);
}

TEST_F(Dispatch, APassFillsEveryFreeSpotAndANewActivityCountsDownByItsSpots) {
  Dispatcher dispatcher(Hub());
  AddRestedSlimes(6);
  // Bought after the dispatcher was created, so the activities of these two areas are new to it.
  Hub().BackgroundLevelUp();
  Hub().BackgroundLevelUp();
  dispatcher.ActivityPass();
  EXPECT_EQ(Workers("0", "0") + Workers("0", "1"), 2);
  // Two slimes were sent in that pass, yet the count rises by one.
  EXPECT_EQ(User().slimeActionCount, 1);

  // Activity 2 stays empty for two more passes, then gains one worker in each of the next two.
  // Activity 1 is still waiting at that point.
  for (const int expected : {0, 0, 1, 2}) {
    dispatcher.ActivityPass();
    EXPECT_EQ(Workers("2", "0") + Workers("2", "1"), expected);
  }
  EXPECT_EQ(Workers("1", "0"), 0);
}

TEST_F(Dispatch, NobodyIsSentDuringTheTutorial) {
  AddRestedSlimes(1);
  // The slime is rested from the start, so the tutorial flag is what holds it back.
  Hub().mTutorial = true;
  player.Wait(3);
  EXPECT_EQ(User().slimeActionCount, 0);
  Hub().TutorialEnd();
  player.Wait(1.5f);
  EXPECT_EQ(User().slimeActionCount, 1);
}

class SkillUse : public IslandTest {
 protected:
  void SetUp() override {
    // The second skill is at level 2, so its value is read from skill[1]: the tables count from 0
    // and the levels from 1.
    Account().skillLevel = {1, 2, 1};
    AddSlime(0, 20);
    User().heart = {};
    Hub().mSkillUi->Initialize();
  }

  void PlayOut() {
    ASSERT_TRUE(player.WaitUntil([] { return !Hub().AnySkillInUse(); }, 20));
  }
};

TEST_F(SkillUse, PaysEveryTickAtTheRateOfItsStartAndRefusesASecondSkill) {
  const SkillBalanceData& star = Balance().mSkillBalanceData[1];
  // Computed before the use, because the hundred levels gained during the skill must not change
  // what a tick pays.
  const Cost tick = Hub().GetTotalRewardValue() * star.skill[1].value;
  Hub().mSkillUi->Skill2();
  // The first tick is paid at the moment of use and is part of the total of two ticks per second
  // checked below.
  EXPECT_EQ(User().heart, tick);
  Hub().mSkillUi->Skill1();
  Hub().SlimeHundredLevelUp(0, "0");
  PlayOut();
  EXPECT_EQ(User().heart, tick * (2 * static_cast<int>(star.skillTime)));
  EXPECT_EQ(User().skillCount, 1);
  EXPECT_NEAR(User().skillCooltime[1], star.coolTime - star.skillTime, 0.1f);
}

// The cooldown counts from the use, so at the end of the skill its run is already behind it.
TEST_F(SkillUse, TheUpgradeShortensEveryCooldownButTheTutorialsFirstRain) {
  Account().upgradeLevel[2] = 1;
  Balance().mUpgradeBlanceData[2].skill[0].value = 30;
  Hub().mTutorialSkill = true;
  const SkillBalanceData& rain = Balance().mSkillBalanceData[0];
  // The flag covers one use: the first run leaves 5 seconds in spite of the upgrade, and the
  // second has 30 percent off, hence 0.7. Skill1 is called directly here, so the 5 seconds left do
  // not stop the second run.
  for (const float cooldown : {5.0f, 0.7f * rain.coolTime - rain.skillTime}) {
    Hub().mSkillUi->Skill1();
    PlayOut();
    EXPECT_NEAR(User().skillCooltime[0], cooldown, 0.1f);
  }
}

TEST_F(SkillUse, TheButtonShowsTheSkillRunningAndTheCooldownsEndIsToldOnceAfterIt) {
  SkillButtonList& button = *Hub().mSkillUi->mSkillList[0];
  const auto told = [] { return BadgeManager::Instance->badgeData.data.contains(BADGE_KEY::MENU_SKILL); };
  const auto expectButton = [&](bool usable, std::string_view text) {
    button.DrawCooldown();
    EXPECT_EQ(button.poss, usable);
    EXPECT_EQ(button.cooltime->GetText(), text);
  };
  // Switched off first, so that a lit badge later can only come from this test.
  BadgeManager::Instance->BadgeOff(BADGE_KEY::MENU_SKILL);
  Hub().mSkillUi->Skill1();
  expectButton(false, StringData::SKILL_ING);
  PlayOut();
  expectButton(false, CountdownText(User().skillCooltime[0]));
  EXPECT_GT(User().skillCooltime[0], Balance().mSkillBalanceData[0].coolTime - 11);

  // An absence longer than the whole cooldown, while the rain still shows.
  User().skillCooltime[0] = 0;
  Hub().mSkillUi->Skill1();
  // The absence uses up the cooldown while the rain still runs. The button must keep showing the
  // running skill, and the badge has to wait for its end.
  Hub().mAwayTime = 10 * Balance().mSkillBalanceData[0].coolTime;
  player.Wait(1);
  expectButton(false, StringData::SKILL_ING);
  EXPECT_FALSE(told());
  PlayOut();
  player.Frame();
  EXPECT_TRUE(told());
  expectButton(true, "");
  // After the badge is put out, a further second must not light it again, which shows that the end
  // of the cooldown is told once.
  BadgeManager::Instance->BadgeOff(BADGE_KEY::MENU_SKILL);
  player.Wait(1);
  EXPECT_FALSE(told());
}

// The game closes with a skill showing, or after it: the hearts it has paid and its cooldown are kept, and no
// tick is paid again.
class SkillRelaunch : public IslandTest {
 protected:
  void SetUp() override { AddSlime(0, 20); }

  void Learn(int upgrade) {
    EditAccount([upgrade](SecurityData& account) {
      account.skillLevel = {1, 1, 1};
      account.upgradeLevel[kCooldownUpgrade] = upgrade;
    });
  }

  // Through the panel, which refuses a skill that is cooling down.
  void Press(int row) {
    player.Play(ToMenuTab("skillTab"));
    player.Play("tap node skillUse" + std::to_string(row));
  }

  // The tutorial case is tested first because it overrides the upgrade. Otherwise the table's
  // value is a percentage: 30 would leave 0.7 of the cooldown.
  static float Cooldown(int row, int upgrade, bool tutorial) {
    const SkillBalanceData& skill = Balance().mSkillBalanceData[row];
    if (tutorial) return skill.skillTime + 5;
    if (upgrade == 0) return skill.coolTime;
    return skill.coolTime * (1 - 0.01f * Balance().mUpgradeBlanceData[kCooldownUpgrade].skill[0].value);
  }
};

TEST_F(SkillRelaunch, KeepsTheCooldownAndTheHeartsPaidOfEverySkill) {
  struct Case {
    int row;
    int upgrade;
    bool tutorial = false;
  };
  // Every skill without and with the upgrade, then the first skill as the tutorial starts it.
  const Case cases[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 1, true}};
  const float ticksPerSecond[] = {1, 2, 5};
  for (const Case& each : cases) {
    Learn(each.upgrade);
    // 4.75 closes the game between ticks with some still unpaid, 9.9 after the last tick, and 12
    // once the skill is over.
    for (const float closedAfter : {4.75f, 9.9f, 12.0f}) {
      SCOPED_TRACE(testing::Message()
                   << "skill " << each.row << ", upgrade " << each.upgrade
                   << (each.tutorial ? ", tutorial" : "") << ", closed after " << closedAfter);
      const SkillBalanceData& skill = Balance().mSkillBalanceData[each.row];
      const Cost allTicks =
          Hub().GetTotalRewardValue() * skill.skill[0].value * (ticksPerSecond[each.row] * skill.skillTime);
      // Clears what the previous round left behind, since the panel would refuse a skill that is
      // still cooling down.
      std::ranges::fill(User().skillCooltime, 0.0f);
      User().heart = {};
      // Keeps the paper incomes from falling due during the round, so that the hearts counted come
      // from the skill alone.
      for (auto& [key, paper] : User().paper) paper.timer = 1000;
      Hub().mTutorialSkill = each.tutorial;
      Press(each.row);
      ASSERT_TRUE(Hub().mSkillUse[each.row]);
      player.Wait(closedAfter);
      const Cost paid = User().heart;
      EXPECT_TRUE(closedAfter > 9 ? paid == allTicks : paid > 0 && paid < allTicks) << paid.text();
      const float left = User().skillCooltime[each.row];
      EXPECT_NEAR(left, Cooldown(each.row, each.upgrade, each.tutorial) - closedAfter, 0.1f);

      player.Relaunch();
      EXPECT_EQ(User().heart, paid);
      // The launch takes a few frames, and counts the time away in whole seconds.
      EXPECT_LE(User().skillCooltime[each.row], left);
      EXPECT_GT(User().skillCooltime[each.row], left - 1.5f);
      Press(each.row);
      ASSERT_FALSE(Hub().AnySkillInUse()) << "It could be used again at once";
      // Four more seconds pass, long enough for a resumed skill to pay a tick, and the hearts must
      // not move.
      player.Play("wait 3 \n tap node lessButton \n wait 1");
      EXPECT_EQ(User().heart, paid);
    }
  }
}

}  // namespace
}  // namespace pluvenna
