/*
 * Drives slimes of a running game through their state queues and checks what becomes of them while
 * wandering, posing for skills, being pressed or selected, riding, working and coming back after a
 * relaunch. The fixture's player starts the game, and the references beside it point into that
 * game. A test forces a slime into a known state, lets game time pass by waiting on the player,
 * then reads the record, the animator or the node. The two tests at the end do without the player:
 * one draws from static choices, the other builds a bare node tree in its own engine.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/game_manager.h"
#include "core/nav_layer.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/slime_setting.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "holders/data_manager.h"
#include "player/player.h"
#include "screens/album/collection_button_ctrl.h"
#include "services/security_manager.h"
#include "world/camera/camera_controller.h"
#include "world/objects/activity_ctrl.h"
#include "world/objects/building_ctrl.h"

namespace pluvenna {
namespace {

using enum FSM;
using testing::ElementsAre;
using testing::IsEmpty;

// The finished island, where nobody is sent on an errand except by the test.
class SlimeTest : public testing::Test {
 protected:
  // The members are initialised before this body runs, so the game behind the reference already
  // exists here.
  SlimeTest() { game.mTutorial = true; }

  // Clearing first makes the given state the sole entry in the queue, and the true asks for it to
  // start at once instead of waiting for its turn.
  static void Force(SlimeCtrl& who, FSM state) {
    who.FsmClearQueue();
    who.FsmInsertQueue(state, true);
  }

  // The forced IDLE replaces whatever the slime was doing before its node is moved.
  static void PutAt(SlimeCtrl& who, Vec3 position) {
    Force(who, IDLE);
    who.GetNode().SetPosition(position);
  }

  // Polls the state and gives up after the time limit. An expected false therefore also spends the
  // whole limit, which lets tests bracket a moment between two calls.
  bool Reaches(const SlimeCtrl& who, FSM state, float seconds) {
    return player.WaitUntil([&] { return who.Record().state == state; }, seconds);
  }

  // Where the first seat's first step leads. A rider put here has no approach left to walk, which
  // keeps the time limits of the ride tests short.
  Vec3 EntryOf(const std::string& ride) const {
    return game.mBuildingCtrl.at(ride)->order[0].actionData[0].obj->Position();
  }

  bool Focused() const { return CameraController::Instance->mSlime == &slime; }
  bool PhotoOffered() const { return game.mCollectionButtonCtrl->GetNode().ActiveSelf(); }

  // Must stay the first member: the ones below are initialised from singletons and tables of the
  // game it starts.
  Player player{{.startOnIsland = true, .fixture = "full"}};
  GameManager& game = *GameManager::Instance;
  SlimeCtrl& slime = *game.mSlimeCtrl.at("0");
  SlimeCtrl& partner = *game.mSlimeCtrl.at("1");
  SlimeData& record = slime.Record();
};

TEST_F(SlimeTest, WandersOrRestsByTheWalkingChance) {
  int& chance = DataManager::Instance->mGlobalBlanceData.randomIdle;
  // The balance files may hold 0 to 100 here. Setting -1 goes below that range to make the slime
  // rest, and 100 makes it walk.
  chance = -1;
  Force(slime, RANDOM_AND_IDLE);
  EXPECT_EQ(record.state, IDLE);
  EXPECT_THAT(record.fsm, ElementsAre(RANDOM_AND_IDLE));

  chance = 100;
  // The failed wait uses up 3.3 seconds and the next call allows 0.4 more, so the walk has to
  // begin between 3.3 and 3.7 seconds into the rest.
  EXPECT_FALSE(Reaches(slime, RANDOM_RUN, 3.3f));
  EXPECT_EQ(slime.anim->Current(), "Idle");
  ASSERT_TRUE(Reaches(slime, RANDOM_RUN, 0.4f));
  player.Frame();
  EXPECT_EQ(slime.anim->Current(), "Walk");

  // Set while the slime is still walking, so that the choice made on arrival is a rest and not a
  // second walk.
  chance = -1;
  ASSERT_TRUE(Reaches(slime, IDLE, 90));
  EXPECT_LT(glm::distance(record.pos, slime.destination), 0.3f);
}

// BuildingOut leaves PRODUCT_CHANGE at the head of the queue. Asking for an immediate start then
// changes nothing, and RANDOM_RUN stays behind it. In the second half the forced IDLE has a timer
// running; clearing the queue must cancel it too, or it would pull the newly queued RANDOM_RUN
// within the 5 seconds.
TEST_F(SlimeTest, AStateWithNoActionStaysAtTheHeadAndAClearedTimerNeverFires) {
  Force(slime, IDLE);
  slime.BuildingOut();
  slime.FsmInsertQueue(RANDOM_RUN, true);
  EXPECT_EQ(record.state, IDLE);
  EXPECT_THAT(record.fsm, ElementsAre(PRODUCT_CHANGE, RANDOM_RUN));

  Force(slime, IDLE);
  slime.FsmClearQueue();
  slime.FsmInsertQueue(RANDOM_RUN, false);
  EXPECT_FALSE(Reaches(slime, RANDOM_RUN, 5));
}

TEST_F(SlimeTest, HoldsEachSkillPoseUntilTheSkillEndsAndCannotBeSelectedMeanwhile) {
  // The last column is the z of the forward vector: -1 is the way a selected slime turns to face
  // the camera, 1 is the opposite way.
  const std::tuple<SKILL_TYPE, FSM, const char*, float> poses[] = {
      {SKILL_TYPE::RAIN, RAIN_SKILL_WAIT, "JumpLoop", -1},
      {SKILL_TYPE::SHOOTING, SHOOT_SKILL_WAIT, "ShootingStar", 1},
      {SKILL_TYPE::WIND, WIND_SKILL_WAIT, "WindRay", 1}};
  for (const auto& [skill, state, animation, facing] : poses) {
    slime.SkillEffectWait(skill);
    ASSERT_TRUE(Reaches(slime, state, 2.6f));
    // Deselect normally puts a slime in IDLE, so a selection that got through would show as a
    // changed state. The wait after it shows that the pose does not run out by itself.
    slime.Select();
    slime.Deselect();
    player.Wait(4);
    EXPECT_EQ(record.state, state);
    EXPECT_EQ(slime.anim->Current(), animation);
    EXPECT_NEAR(slime.GetNode().Forward().z, facing, 1e-4f);

    slime.SkillEffectWaitEnd(skill);
    // The walk resumes between 1.9 and 2.1 seconds after the skill ends. The next row therefore
    // starts from a walking slime.
    EXPECT_FALSE(Reaches(slime, RANDOM_RUN, 1.9f));
    EXPECT_TRUE(Reaches(slime, RANDOM_RUN, 0.2f));
  }
}

TEST_F(SlimeTest, ASlimeSelectedInMidJumpLandsAndFacesTheCamera) {
  SlimeCtrl* jumper = nullptr;
  // Waits for a slime to jump of its own accord. The scan runs through the whole table, so the
  // last jumper found is the one taken.
  ASSERT_TRUE(player.WaitUntil(
      [&] {
        for (const auto& [key, other] : game.mSlimeCtrl) jumper = other->Record().isJump ? other : jumper;
        return jumper != nullptr;
      },
      200));
  player.Wait(0.2f);
  jumper->Select();
  player.Wait(3);
  EXPECT_EQ(jumper->Record().state, SELECT);
  EXPECT_FALSE(jumper->Record().isJump);
  // The selection lets the jump run to its planned end; a slime frozen in the air would miss this
  // point.
  EXPECT_LT(glm::distance(jumper->Record().pos, jumper->Record().jumpEndPos), 1e-4f);
  EXPECT_NEAR(jumper->GetNode().Forward().z, -1, 1e-4f);

  jumper->SlimeSelectTouch();
  EXPECT_THAT(std::string(jumper->anim->Current()), testing::StartsWith("Touch00"));
  jumper->Deselect();
  EXPECT_EQ(jumper->Record().state, IDLE);
  // Deselecting starts a rest with a walk and then a fresh choice queued after it, so the slime
  // goes back to wandering.
  EXPECT_THAT(jumper->Record().fsm, ElementsAre(RANDOM_RUN, RANDOM_AND_IDLE));
}

TEST_F(SlimeTest, AGlideLastsItsSquaredLengthOverItsSpeed) {
  // At speed 4 a length of 2 takes 2 * 2 / 4 = 1 second and a length of 4 takes 4 * 4 / 4 = 4
  // seconds. Dividing the plain length by the speed would give 0.5 and 1.
  for (const auto& [length, seconds] : {std::pair{0.0f, 0.0f}, {2.0f, 1.0f}, {4.0f, 4.0f}}) {
    slime.FsmClearQueue();
    // Queued without being started, IDLE is what the slime takes up on arrival, and so marks the
    // end of the glide.
    slime.FsmInsertQueue(IDLE, false);
    record.state = BD_ACTION_POINT;
    record.move = MOVE::FORCE_RUN;
    const Vec3 goal = slime.destination = slime.GetNode().Position() + kRight * length;
    slime.ForceInit(4);
    const double start = Time::Now();
    ASSERT_TRUE(Reaches(slime, IDLE, 5));
    EXPECT_NEAR(Time::Now() - start, seconds, 0.05);
    EXPECT_EQ(slime.GetNode().Position(), goal);
  }
  EXPECT_NEAR(slime.GetNode().Forward().x, 1, 1e-4f) << "a first facing glide keeps its facing";
}

TEST_F(SlimeTest, APressFocusesAtReleaseOrAfterTheDelayUnlessItBecomesADrag) {
  // The finger's travel is judged on the screen, which is half the canvas's width here.
  ASSERT_EQ(player.options.screenSize.x, 540);
  const auto press = [&](std::initializer_list<float> drags) {
    // Drops the focus won by the press before, which would otherwise satisfy the next check.
    CameraController::Instance->SlimeFocusEnd();
    Vec2 pointer(540, 1000);
    const auto moveBy = [&](float pixels) {
      // The pointer is posted in canvas units, two to a screen pixel at this width: a drag of 6
      // pixels moves it by 12.
      Input::Post({.position = pointer += Vec2(pixels * 2, 0)});
      player.Frame();
    };
    // Posts the starting point before the press, so that the travel is counted from there.
    moveBy(0);
    slime.ClickDown();
    for (const float pixels : drags) {
      moveBy(pixels);
      slime.MouseDrag();
    }
    EXPECT_FALSE(Focused());
  };

  press({});
  slime.ClickUp();
  EXPECT_TRUE(Focused());

  // The finger travels 24 pixels in all but at most 9 in one step, and the press still focuses.
  // One step of 10, below, makes it a drag, so it is the single step that counts and not the sum.
  press({6, 9, 9});
  player.Wait(0.1f);
  EXPECT_TRUE(Focused());

  press({10});
  // Waits past the delay and then releases, since a drag has to call off both ways of gaining the
  // focus.
  player.Wait(0.1f);
  slime.ClickUp();
  EXPECT_FALSE(Focused());

  game.MainUiInsert(game);
  press({});
  slime.ClickUp();
  EXPECT_FALSE(Focused());
}

TEST_F(SlimeTest, APressOnTheFocusedSlimeFillsItsGaugeOnlyWhileItsHeartIsUp) {
  slime.TouchDown();
  // A timer above zero means that the heart is not up yet, and such a press must add nothing to
  // the gauge.
  record.heartTimer = 10;
  slime.ClickDown();
  EXPECT_EQ(record.heart, 0);
  record.heartTimer = 0;
  slime.ClickDown();
  EXPECT_GT(record.heart, 0);
}

TEST_F(SlimeTest, RidersWaitForEachOtherRideTogetherAndArePaidOnce) {
  const BuildingCtrl& seeSaw = *game.mBuildingCtrl.at("0");
  // Starts from no hearts, so that the total at the end is the pay for this ride and nothing else.
  game.mUserInfoData.heart = Cost();
  PutAt(slime, EntryOf("0"));
  PutAt(partner, EntryOf("0"));
  slime.MoveBuilding("0");
  ASSERT_TRUE(Reaches(slime, BD_PARENT_READY, 5));
  // The first rider holds at BD_PARENT_READY for as long as the other seat is empty.
  EXPECT_FALSE(Reaches(slime, BD_PARENT_START, 2));

  partner.MoveBuilding("0");
  ASSERT_TRUE(Reaches(partner, BD_PARENT_START, 6));
  // Read without a further wait: both riders must start in the same frame. Seats go by the order
  // of dispatch, so the first one sits in order[0].
  EXPECT_EQ(record.state, BD_PARENT_START);
  EXPECT_EQ(slime.GetNode().Parent(), seeSaw.order[0].parent);
  EXPECT_EQ(partner.GetNode().Parent(), seeSaw.order[1].parent);

  ASSERT_TRUE(
      player.WaitUntil([&] { return !IsRideStep(record.state) && !IsRideStep(partner.Record().state); }, 30));
  // Back under the common parent, or the slime would go on moving with the seat.
  EXPECT_EQ(slime.GetNode().Parent(), game.mSlimeParent);
  EXPECT_FALSE(record.actionMove);
  EXPECT_EQ(game.mBuilding.data.at("0").useSlimeCount, 0);
  EXPECT_EQ(game.mUserInfoData.heart.toText(),
            (game.GetSlimeRewardValue(0, "0") + game.GetSlimeRewardValue(1, "1")).toText());
}

TEST_F(SlimeTest, ARiderThatWalksToAMeetingPointWaitsThereForTheParty) {
  // Cuts every seat's script down to four steps: the approach, the meeting point, a pause of one
  // second and the original last step. The new list is complete before it is assigned, so it can
  // still read the old front and back.
  for (BuildingOrder& seat : game.mBuildingCtrl.at("0")->order) {
    seat.actionData = {
        seat.actionData.front(), {.type = BD_IN}, {.type = BD_DELAY, .speed = 1}, seat.actionData.back()};
  }
  PutAt(slime, EntryOf("0"));
  PutAt(partner, EntryOf("0"));
  slime.MoveBuilding("0");
  ASSERT_TRUE(Reaches(slime, BD_IN, 3));
  EXPECT_FALSE(Reaches(slime, BD_DELAY, 1));
  partner.MoveBuilding("0");
  EXPECT_TRUE(Reaches(slime, BD_DELAY, 4));
}

TEST_F(SlimeTest, AnActivityOffersItsMissingPicturePaysAndPutsItsPropsBack) {
  ActivityCtrl& spot = *game.mActivityCtrl.at("0").at("0");
  // Rules out the first animation, which leaves animData[1] as the one to be played.
  spot.animData[0].percent = 0;
  auto& slots = DataManager::Instance->mSlimeData[0].collectionData;
  // Slot 0 asks for animation 0, slots 1 and 2 for animation 1. Slot 1 is then marked as taken, so
  // while animation 1 plays the offer has to be slot 2.
  for (int slot = 0; slot < 3; ++slot) slots[slot] = {COLLECTION_TYPE::ACTIVITY, 0, slot == 0 ? 0 : 1};
  SecurityManager::Instance->mSecurityData.collection["0"]["1"].success = true;
  game.mUserInfoData.heart = Cost();

  PutAt(slime, spot.GetNode().Position());
  slime.TouchDown();
  slime.MoveActivity("0", "0");
  EXPECT_FALSE(PhotoOffered());
  ASSERT_TRUE(Reaches(slime, AC_ANIMATION, 3));
  EXPECT_EQ(slime.anim->Current(), spot.animData[1].anim);
  EXPECT_TRUE(PhotoOffered());
  EXPECT_EQ(game.mCollectionButtonCtrl->collectionIndex, 2);

  ASSERT_TRUE(player.WaitUntil([&] { return record.photoTimingType == PHOTO_TIMING_TYPE::END; }, 40));
  // Touching the slime again must not bring the offer back once the time for the picture is over.
  slime.TouchDown();
  EXPECT_FALSE(PhotoOffered());

  ASSERT_TRUE(Reaches(slime, RANDOM_RUN, 30));
  EXPECT_EQ(game.mUserInfoData.heart.toText(), game.GetSlimeRewardValue(0, "0").toText());
  EXPECT_EQ(game.mActivityData.data.at("0").at("0").useSlimeCount, 0);
  EXPECT_THAT(record.parts, IsEmpty());
  for (const Parts& prop : spot.parts) {
    const Node& node = *slime.parts[static_cast<int>(prop.parts)];
    EXPECT_TRUE(node.Parent() == slime.partsParent && !node.ActiveSelf());
  }
}

TEST_F(SlimeTest, ARestoredWorkerResumesItsAnimationWithItsProps) {
  PutAt(slime, game.mActivityCtrl.at("4").at("0")->GetNode().Position());
  slime.MoveActivity("4", "0");
  // Finds the first prop in view. Its position in parts is also its position in partsIndex, which
  // gives the number of the slime's own prop node.
  const auto firstShown = [&] { return std::find(record.parts.begin(), record.parts.end(), true); };
  ASSERT_TRUE(
      player.WaitUntil([&] { return record.animTime > 0.4f && firstShown() != record.parts.end(); }, 40));
  // A copy, because the record belongs to the game that the relaunch replaces. Waiting for a time
  // above 0.4 matters too: an animation restarted from 0 would then miss the tolerance of 0.1.
  const SlimeData saved = record;
  const int prop = record.partsIndex[firstShown() - record.parts.begin()];

  // A game still in its tutorial is not saved, so the flag is dropped before the relaunch.
  game.mTutorial = false;
  player.Relaunch();
  const SlimeCtrl& restored = *GameManager::Instance->mSlimeCtrl.at("0");
  EXPECT_EQ(restored.anim->Current(), saved.animName);
  EXPECT_NEAR(restored.anim->NormalizedTime(), saved.animTime, 0.1f);
  EXPECT_TRUE(restored.parts[prop]->ActiveInHierarchy());
}

// Land n sits at bit n + 3. Level 1 opens two lands to slimes, 0b11 << 3, and adds bits 2 and 28;
// entering a building adds bit 27. Animals get fewer lands: at level 5 lands 1 and 5 are left out.
// Level 10 lies past the last land, and just the fixed bits remain.
TEST_F(SlimeTest, AreaMasksFollowTheBackgroundLevel) {
  constexpr int kAlways = 1 << 28 | 1 << 2;
  const std::tuple<int, int, int> cases[] = {
      {0, 0b1, 0b1}, {1, 0b11, 0b1}, {5, 0b111111, 0b11101}, {9, 0b1111111111, 0b11011101}, {10, 0, 0}};
  for (const auto& [level, slimeLands, animalLands] : cases) {
    game.mUserInfoData.backgroundlevel = level;
    EXPECT_EQ(game.GetNavLayer(NAV_LAYER_TYPE::DEFAULT), kAlways | slimeLands << 3);
    EXPECT_EQ(game.GetNavLayer(NAV_LAYER_TYPE::BUILDING_IN), kAlways | slimeLands << 3 | 1 << 27);
    EXPECT_EQ(game.GetAnimalNavLayer(), 1 | animalLands << 3);
  }
}

TEST(SlimeChoices, WalksAndColoursAreDrawnWithTheirChances) {
  std::map<std::string, int> walks;
  std::set<SLIME_TYPE> colours;
  // With 101,000 draws, 10 chances in 101 come to 10,000 and 45 in 101 to 45,000. The tolerances
  // are over five standard deviations wide, so an unlucky run hardly ever fails.
  for (int draw = 0; draw < 101'000; ++draw) {
    ++walks[GameManager::GetSlimeWalkType()];
    // The colour passed in is the one left out: GREEN must not appear among the results.
    colours.insert(GameManager::RandSlimeType(SLIME_TYPE::GREEN));
  }
  EXPECT_NEAR(walks["WalkRoll"], 10'000, 600);
  EXPECT_NEAR(walks["Walk"], 45'000, 900);
  EXPECT_THAT(colours, ElementsAre(SLIME_TYPE::RED, SLIME_TYPE::BLUE, SLIME_TYPE::YELLOW));
}

TEST(SlimeSetting, FindsTheAttachmentPointsOfABareModelInItsOwnOrder) {
  Engine engine;
  Node& skin = engine.Scene().AddChild("skin");
  Node& root = skin.AddChild("Bone001");
  // Lies below a node that is not a bone, so the search has to go deeper than direct children.
  const Node& top = root.AddChild("mesh").AddChild("Bone006Top");
  const Node& second = root.AddChild("Bone002");
  SlimeSetting& setting = skin.Add<SlimeSetting>();
  setting.Setting();

  // Slots 3 to 5 take Bone001, Bone006Top and Bone002, which is not the order of the bone numbers.
  // Slot 6 finds no bone in this model and stays null.
  EXPECT_THAT(std::span(setting.partsParent).subspan(2, 5),
              ElementsAre(skin.Find("parts03"), &root, &top, &second, nullptr));
  EXPECT_EQ(setting.bone, &root);
  EXPECT_TRUE(setting.anim && setting.slimeInput && root.Get<SphereCollider>());
}

}  // namespace
}  // namespace pluvenna
