/*
 * Checks the island's own objects in a running game: pieces that rise and are merged, rides that
 * are bought, scripts that are validated, faces on the merged slime mesh, prizes and the pool of
 * sound sources. Most tests act through the hub or a manager, wait, and look at the nodes. Those
 * on merging rely on the combined mesh standing in for its sources, whose renderers are then
 * switched off.
 */
#include "core/slime/slime_ctrl.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/mesh_combiner.h"
#include "engine/navigation/nav_surface.h"
#include "player/island_test.h"
#include "world/audio_manager.h"
#include "world/batching_manager.h"
#include "world/effects/pot_result_ctrl.h"
#include "world/objects/activity_ctrl.h"
#include "world/objects/background_ctrl.h"
#include "world/objects/building_ctrl.h"

namespace pluvenna {
namespace {

using WorldObjects = IslandTest;

TEST_F(WorldObjects, EachNewPieceIsMergedOnlyOnceItHasComeToRest) {
  const BatchingManager& batching = *BatchingManager::Instance;
  const auto isMerged = [&](int level) {
    // A source is no longer drawn by itself once the merged mesh contains it, so a disabled
    // renderer means merged.
    return !batching.bgTop[level].obj.front()->Get<MeshRenderer>()->Enabled();
  };
  const Node& piece = Hub().mBackgroundCtrl[1]->GetNode();
  const Vec3 place = piece.Position();
  Hub().BackgroundLevelUp();
  // The piece is first put more than 8 below its place and then rises to it.
  EXPECT_LT(piece.Position().y, place.y - 8);
  player.Wait(1);
  Hub().BackgroundLevelUp();
  // The first piece is now at 1.6 s and at rest, the second at 0.6 s and still moving. Merging the
  // second along with the first would freeze it halfway.
  player.Wait(0.6f);
  EXPECT_EQ(piece.Position(), place);
  EXPECT_TRUE(isMerged(1) && Hub().mBackgroundCtrl[1]->effect->ActiveSelf());
  EXPECT_FALSE(isMerged(2));
  player.Wait(8);
  EXPECT_TRUE(isMerged(2));
  EXPECT_FALSE(Hub().mBackgroundCtrl[2]->effect->ActiveSelf() || Hub().mBackgroundCtrl[2]->bg->Enabled());
}

TEST_F(WorldObjects, ABoughtRideGrowsToItsOwnScaleAfterItsBurst) {
  Node& ride = Hub().mBuildingCtrl.at("0")->GetNode();
  // A scale other than 1, so that growing to a fixed 1 would be noticed.
  ride.SetLocalScale(2);
  Hub().BuildingBuy(0, "0");
  player.Wait(5.4f);
  EXPECT_EQ(ride.LocalScale(), Vec3(0));
  player.Wait(2);
  EXPECT_EQ(ride.LocalScale(), Vec3(2));
  EXPECT_TRUE(ride.ActiveSelf());
}

TEST_F(WorldObjects, ScriptsThatWouldStrandASlimeAreRefused) {
  BuildingCtrl& ride = *Hub().mBuildingCtrl.at("0");
  // The untouched lists are refused for 3 and accepted for 2, as the last check on them shows.
  EXPECT_THROW(ride.CheckStepLists(3), std::invalid_argument);
  std::vector<BuildingActionData>& steps = ride.order[1].actionData;
  for (const FSM fault : {FSM::BD_PARENT_READY, FSM::BD_LOOKAT_START, FSM::BD_ACTION_POINT}) {
    // One fault at a time: each is put in behind the first step and taken out again, so that every
    // refusal has a single cause.
    steps.insert(steps.begin() + 1, {.type = fault});
    EXPECT_THROW(ride.CheckStepLists(2), std::invalid_argument) << static_cast<int>(fault);
    steps.erase(steps.begin() + 1);
  }
  EXPECT_NO_THROW(ride.CheckStepLists(2));

  ActivityCtrl& spot = *Hub().mActivityCtrl.at("0").at("0");
  spot.animData.back().percent = 999;
  EXPECT_THROW(spot.CheckThresholds(), std::invalid_argument);
}

TEST_F(WorldObjects, AFaceChangesOnlyItsOwnSlimesShapeOfTheMergedMesh) {
  AddSlime(4);
  AddSlime(2);
  BatchingManager& batching = *BatchingManager::Instance;
  batching.SetShapeWeight("2", BatchingManager::kMouth, 77);
  // Only the call before this may leave a trace. Shape 2 and the key "9", for which no slime is
  // added here, must be passed over without touching another slime's shape.
  batching.SetShapeWeight("2", 2, 77);
  batching.SetShapeWeight("9", BatchingManager::kEyes, 77);
  // Two slimes with at least two shapes each; without this, an empty map would pass the loop
  // unchecked.
  ASSERT_GE(batching.slimeBaker->ShapeMap().size(), 4u);
  for (const auto& [source, shape, combined] : batching.slimeBaker->ShapeMap()) {
    const bool changed =
        source == Hub().mSlimeCtrl.at("2")->bakeObj.front() && shape == BatchingManager::kMouth;
    EXPECT_EQ(batching.slimeBaker->BlendShapeWeight(combined) == 77, changed);
  }
}

TEST_F(WorldObjects, APrizeJumpsInAnArcOntoWalkableGround) {
  PotResultCtrl& prize = Hub().adminObj->AddChild("prize").Add<PotResultCtrl>();
  prize.Action({0, 0.2f, -4});
  player.Wait(0.6f);
  // Higher than both a straight path to 0.2 and the ground, so it must be on its arc.
  EXPECT_GT(prize.GetNode().Position().y, 1.5f);
  ASSERT_TRUE(player.WaitUntil([&] { return !prize.action; }, 4));
  EXPECT_TRUE(
      NavSurface::CurrentMesh()->SamplePosition(prize.GetNode().Position(), 0.05f, Hub().mBG1NavLayer));
}

class Sound : public IslandTest {
 protected:
  // Besides the music.
  std::size_t Sounding() const {
    std::size_t voices = 0;
    for (const AudioSource* source : AudioSource::AllEnabled()) voices += source->Voices().size();
    // The music plays through an enabled source too, so its voices are in the sum and have to come
    // off.
    return voices - audio.BGMSound->Voices().size();
  }

  AudioManager& audio = *AudioManager::Instance;
};

TEST_F(Sound, ALoopAtTheHeadOfThePoolHoldsBackTheSourcesBehindIt) {
  audio.PlayClip2D(AUDIO_STATE::RAIN_EFFECT, 1, true);
  for (int i = 0; i < 20; ++i) audio.PlayClip2D(AUDIO_STATE::BUTTON, 1, false);
  // The loop and 14 of the 20 clicks; the rest find no free source and are dropped.
  EXPECT_EQ(Sounding(), 15u);
  player.Wait(3);
  audio.PlayClip(AUDIO_STATE::BUTTON, {}, false);
  // The clicks have long ended, but the one voice is the rain's: sources come free from the head
  // of the pool, where the loop still plays, so this new click stays silent.
  EXPECT_EQ(Sounding(), 1u);

  audio.StopClip(AUDIO_STATE::RAIN_EFFECT);
  player.Frame();
  // With the rain stopped, its source can be used again. A click that inherited the loop would
  // still sound after 3 s.
  audio.PlayClip(AUDIO_STATE::BUTTON, {}, false);
  player.Wait(3);
  EXPECT_EQ(Sounding(), 0u) << "The rain's source has not kept its loop";
}

TEST_F(Sound, SwitchingEffectsOffSilencesAllButTheMusic) {
  for (int i = 0; i < 3; ++i) PlayUiButtonSound();
  audio.PlayClip2D(AUDIO_STATE::WINDRAY_EFFECT, 1, true);
  EXPECT_EQ(Sounding(), 4u);
  Hub().mEffectSound = false;
  // The setting keeps new effects from starting, and this call ends those already playing, such as
  // the looping wind.
  audio.EffectSoundAllStop();
  PlayUiButtonSound();
  audio.PlayClip2D(AUDIO_STATE::WINDRAY_EFFECT, 1, true);
  EXPECT_EQ(Sounding(), 0u);
  EXPECT_TRUE(audio.BGMSound->IsPlaying());
}

}  // namespace
}  // namespace pluvenna
