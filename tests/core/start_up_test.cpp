/*
 * Checks what a start of the game sets up, carries over and puts right. A test changes the live
 * game or the account, calls player.Relaunch, and reads the result through Hub() and User(). The
 * Restore tests write slimes into the save in the middle of a ride or a jump, states in which a
 * game may be closed, and expect each to resume, to be settled or to go back to wandering.
 */
#include "core/slime/slime_ctrl.h"
#include "engine/audio/audio_source.h"
#include "player/island_test.h"
#include "screens/rewards/attendance_pop.h"
#include "shell/language_manager.h"
#include "world/audio_manager.h"
#include "world/objects/activity_ctrl.h"
#include "world/objects/building_ctrl.h"
#include "world/offers/paper_items.h"
#include "world/offers/present_ctrl.h"

namespace pluvenna {
namespace {

class FirstRun : public IslandTest {
 protected:
  FirstRun() : IslandTest("") {}

  // Asks the platform's settings and not the running game, so it sees what was really stored.
  bool GameIsStored() { return player.GetGame().platform.settings.HasKey(DATA::USER); }
};

TEST_F(FirstRun, OnlineItStartsTheTutorialAndSavesNothingUntilThatEnds) {
  EXPECT_TRUE(Hub().mTutorial && Hub().mTutorialSkill && User().tutorial);
  EXPECT_EQ(User().heart.text(), "300.000A");
  EXPECT_EQ(KeyOf(User().index), Member().memberIdx);
  // Neither six seconds of play nor the shutdown inside Relaunch may store a game that is still in
  // its tutorial.
  player.Wait(6);
  player.Relaunch();
  EXPECT_FALSE(GameIsStored());

  // After the tutorial has ended the same relaunch stores the game, and the next start opens the
  // attendance window.
  Hub().TutorialEnd();
  player.Relaunch();
  EXPECT_TRUE(GameIsStored());
  EXPECT_FALSE(Hub().mTutorial);
  EXPECT_TRUE(Hub().mAttendancePop->isShow);
}

TEST_F(FirstRun, OfflineThereIsNoTutorialNoAttendanceAndNoPresent) {
  // The fixture's first start was online, so the offline start needs a relaunch of its own.
  player.SetNetwork(NetworkState::Off);
  player.Relaunch();
  EXPECT_FALSE(Hub().mTutorial || Hub().mAttendancePop->isShow || Hub().mPresentCtrl[0]->isShow);
  EXPECT_EQ(User().heart.text(), "300.000A");
}

TEST_F(FirstRun, AnAccountThatKnowsASkillSkipsTheTutorial) {
  // The account is kept apart from the game's save: one learnt skill there is enough to skip the
  // tutorial, even with no game stored.
  EditAccount([](SecurityData& account) { account.skillLevel[0] = 1; });
  player.Relaunch();
  EXPECT_FALSE(Hub().mTutorial);
}

using StartUp = IslandTest;

TEST_F(StartUp, ThePaperItemsComeWithTheirPhotoBookTiers) {
  // The rows stand on both sides of each border: the boat arrives at tier 6 and the airplane at
  // tier 12, where the boat stays.
  for (const auto& [tier, boat, airplane] :
       {std::tuple{5, false, false}, {6, true, false}, {11, true, false}, {12, true, true}}) {
    EditAccount([tier = tier](SecurityData& account) { account.collectionLevel = tier; });
    player.Relaunch();
    EXPECT_EQ(Hub().mPaperBoatCtrl->isShow, boat) << tier;
    EXPECT_EQ(Hub().mPaperAirplaineCtrl->isShow, airplane) << tier;
  }
}

TEST_F(StartUp, HeartsTimersSoundSettingsAndPresentsCarryOverToTheNextRun) {
  EXPECT_TRUE(AudioManager::Instance->BGMSound->IsPlaying());
  // Turns off the music alone; the effects must still be on after the relaunch.
  player.GetGame().platform.settings.SetInt(GameManager::kMusicOffSetting, 1);
  User().paper.at("0").timer = 12;
  // A timer missing from the save is filled in from the balance table, while the one for "0" goes
  // on from its saved 12.
  User().paper.erase("1");
  // Present 1 is still cooling down after the relaunch, so just present 0 is on show.
  User().upgradeCooltime[1] = 100;
  User().heart = Cost(123, 'C');
  player.Relaunch();
  EXPECT_EQ(User().heart, Cost(123, 'C'));
  EXPECT_FALSE(AudioManager::Instance->BGMSound->IsPlaying());
  EXPECT_TRUE(Hub().mEffectSound);
  EXPECT_NEAR(User().paper.at("0").timer, 12, 0.1f);
  EXPECT_NEAR(User().paper.at("1").timer, Balance().mPaperBalanceData.data[1].timer, 0.1f);
  EXPECT_TRUE(Hub().mPresentCtrl[0]->isShow && !Hub().mPresentCtrl[1]->isShow);
}

TEST_F(StartUp, AChangeOfLanguageLeavesOnlyItsPushTopic) {
  Hub().PushLanguageSetting();
  LanguageManager::Instance->curruntLanguage = LANGUAGE::JAPAN;
  // The language has already changed when the old topic is cleared, so clearing the current
  // language's topic alone would leave the Korean one subscribed.
  Hub().PushLanguageClear();
  Hub().PushLanguageSetting();
  EXPECT_TRUE(player.GetGame().platform.push.IsSubscribed("pushOnJapan"));
  EXPECT_FALSE(player.GetGame().platform.push.IsSubscribed("pushOnKorea"));
}

class Restore : public IslandTest {
 protected:
  // Looks the slime up on each call, so it is good after a relaunch, when a reference kept from
  // before would belong to the old game.
  static SlimeData& Slime(int kind) { return Hub().mSlime.data.at(KeyOf(kind)); }

  // Writes the rider's side of a ride alone. The ride's own count of users is left as it was, so
  // the restart has to work it out from the riders.
  static void AddRider(int kind, int seat) {
    SlimeData& rider = AddSlime(kind);
    rider.state = FSM::BD_PARENT_START;
    rider.actionMove = true;
    rider.buildStrIndex = "0";
    rider.buildingOrder = seat;
  }

  // A rider leaping off the see-saw after its ride, with the last `stepsLeft` steps of its seat still ahead.
  static void AddLeaver(int kind, int seat, int stepsLeft) {
    SlimeData& rider = AddSlime(kind);
    const std::vector<BuildingActionData>& steps = Hub().mBuildingCtrl.at("0")->order.at(seat).actionData;
    // The index of the next step to run; the state is the step before it. With 10 steps and 3
    // left, the index is 7, the state is step 6 and the queue holds steps 7 to 9. stepsLeft must
    // be below the number of steps, or at() throws.
    rider.buildingFsmIndex = static_cast<int>(steps.size()) - stepsLeft;
    rider.state = steps.at(rider.buildingFsmIndex - 1).type;
    rider.fsm.clear();
    for (auto step = steps.begin() + rider.buildingFsmIndex; step != steps.end(); ++step) {
      rider.fsm.push_back(step->type);
    }
    rider.buildStrIndex = "0";
    rider.buildingOrder = seat;
  }

  void BuildSeeSaw() {
    EditAccount([](SecurityData& account) { account.buildComplete[0] = true; });
  }
};

// All three claim seat 1. Slime 0 keeps it, slime 1 is moved to the free seat 0, and slime 2 finds
// the ride full and is released. The ride must then run to its end with the two it has.
TEST_F(Restore, ClaimantsOfOneSeatAreSpreadOverTheRideAndTheRestWander) {
  BuildSeeSaw();
  for (const int kind : {0, 1, 2}) AddRider(kind, 1);
  player.Relaunch();
  EXPECT_EQ(Slime(0).buildingOrder, 1);
  EXPECT_EQ(Slime(1).buildingOrder, 0);
  EXPECT_EQ(Hub().mBuilding.data.at("0").useSlimeCount, 2);
  EXPECT_TRUE(IsWandering(Slime(2).state));
  EXPECT_FALSE(Slime(2).actionMove);
  EXPECT_TRUE(
      player.WaitUntil([] { return IsWandering(Slime(0).state) && IsWandering(Slime(1).state); }, 60));
}

// The ride ended and freed its seats, and the dispatch gave them to the next party before the game closed.
TEST_F(Restore, RidersPastTheEndOfTheirRideArePaidOnceAndFreedAndLeaveTheSeatsToTheNextParty) {
  BuildSeeSaw();
  // With three steps left the pay is still to come, with one left it is behind them. The final sum
  // therefore holds the rewards of slimes 0 and 1 and none for slime 2.
  AddLeaver(0, 0, 3);
  AddLeaver(1, 1, 3);
  AddLeaver(2, 0, 1);  // paid already
  for (const int kind : {3, 4}) {
    AddSlime(kind);
    Hub().mSlimeCtrl.at(KeyOf(kind))->MoveBuilding("0");
  }
  User().heart = Cost();
  player.Relaunch();

  const BuildingData& ride = Hub().mBuilding.data.at("0");
  // The leavers still name this ride in their records but must not count as its users, or the next
  // party would lose its seats.
  EXPECT_EQ(ride.useSlimeCount, 2);
  EXPECT_TRUE(ride.moveSlime.contains("3") && ride.moveSlime.contains("4"));
  for (const int seat : {0, 1}) {
    EXPECT_TRUE(IsRideStep(Slime(3 + seat).state)) << seat;
    EXPECT_EQ(Slime(3 + seat).buildingOrder, seat);
  }
  for (const int kind : {0, 1, 2}) {
    EXPECT_TRUE(IsWandering(Slime(kind).state)) << kind;
    EXPECT_FALSE(Slime(kind).actionMove) << kind;
  }
  EXPECT_LE(Slime(0).actionTimer, Balance().mGlobalBlanceData.actionTimer) << "It rests after its ride";
  EXPECT_EQ(User().heart.toText(),
            (Hub().GetSlimeRewardValue(0, "0") + Hub().GetSlimeRewardValue(1, "1")).toText());
}

// Two separate reasons to let go: first both riders are there but the ride is not built, then the
// ride is built but the second rider is gone. BD_IN waits for the whole party, so a slime restored
// into it alone would never move on.
TEST_F(Restore, NobodyIsLeftOnARideThatCanNeverStart) {
  AddRider(0, 0);
  AddRider(1, 1);
  player.Relaunch();
  EXPECT_TRUE(IsWandering(Slime(0).state) && IsWandering(Slime(1).state)) << "The ride is not built";

  BuildSeeSaw();
  Hub().RemoveSlime("1");
  Slime(0).state = FSM::BD_IN;
  player.Relaunch();
  EXPECT_TRUE(IsWandering(Slime(0).state)) << "There is no second rider";
  EXPECT_EQ(Hub().mBuilding.data.at("0").useSlimeCount, 0);
}

TEST_F(Restore, ASlimeSavedInMidJumpToItsSpotLandsOnItWithItsHeartShowing) {
  SlimeData& slime = AddSlime(0);
  Hub().mSlimeCtrl.at("0")->MoveActivity("0", "1");
  slime.isJump = true;
  // A point in mid-air. The restart has to finish the jump on the spot itself instead of leaving
  // the slime where it was saved.
  slime.pos = {0, 5, -30};
  // A timer that has run out, so the heart is due as soon as the game is back.
  slime.heartTimer = -1;
  player.Relaunch();
  EXPECT_FALSE(Slime(0).isJump);
  EXPECT_LT(glm::distance(Slime(0).pos, Hub().mActivityCtrl.at("0").at("1")->GetNode().Position()), 0.3f);
  player.Play("expect node heartButton");
}

}  // namespace
}  // namespace pluvenna
