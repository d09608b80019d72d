/*
 * Walks the clips of every spot's repertoire and checks their cues and props as data, then plays
 * them on a slime skin to check the poses. Repertoires and map::kSpots are matched by index, so
 * both lists must keep the same order. Cues are read in their stored order, which is taken as the
 * order of events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/activities/repertoire.h"
#include "content/island/map.h"
#include "content/slimes/slime_rig.h"
#include "core/slime/slime_anim.h"
#include "core/slime/slime_setting.h"
#include "data/balance_tables.h"
#include "engine/animation/animator.h"
#include "engine/scene/engine.h"

namespace pluvenna {
namespace {

// Gives an empty list when the clip has no such cue, so callers check the size or use at().
std::vector<float> TimesOf(const Clip& clip, const char* event) {
  std::vector<float> times;
  for (const Clip::Cue& cue : clip.cues) {
    if (cue.name == event) times.push_back(cue.time);
  }
  return times;
}

TEST(Activities, GiveThreeSecondsForAPhotoAndThenEnd) {
  for (const SpotRepertoire& spot : SpotRepertoires()) {
    for (const Clip& clip : spot.clips) {
      SCOPED_TRACE(clip.name);
      const std::vector<float> start = TimesOf(clip, slime_event::kCollectionStart);
      const std::vector<float> end = TimesOf(clip, slime_event::kCollectionEnd);
      ASSERT_EQ(start.size(), 1);
      ASSERT_EQ(end.size(), 1);
      EXPECT_GE(end[0] - start[0], 3);
      // The end cue must also be stored last, with no other cue behind it.
      EXPECT_EQ(clip.cues.back().name, slime_event::kActivityAnimEnd);
    }
  }
}

TEST(Activities, OfferEveryPictureOfThePhotoBookAtEverySpot) {
  for (const SlimeBalanceData& kind : ShippedBalanceTables().mSlimeData) {
    for (const CollectionInfoData& slot : kind.collectionData) {
      for (size_t i = 0; i < map::kSpots.size(); ++i) {
        // The background is matched with the spot's activity number, not with its place in kSpots.
        // The activity index then counts clips within that spot, so an index of 2 needs at least
        // three clips.
        if (slot.type != COLLECTION_TYPE::ACTIVITY || slot.backgroundIndex != map::kSpots[i].activity) {
          continue;
        }
        EXPECT_LT(slot.activityIndex, std::ssize(SpotRepertoires()[i].clips)) << kind.enName;
      }
    }
  }
}

// Two props on one point would share its pose, and a slime has only one prop of each kind.
TEST(Activities, UseAllThePropsWithoutAClashAndPutThemAway) {
  std::set<PARTS> used;
  for (const SpotRepertoire& spot : SpotRepertoires()) {
    for (const Clip& clip : spot.clips) {
      SCOPED_TRACE(clip.name);
      // Indices into spot.props of the props that are out at this point of the clip.
      std::set<int> shown;
      for (const Clip::Cue& cue : clip.cues) {
        if (cue.name == slime_event::kPartsOff) {
          // Nothing is erased when the prop was not out, so putting one away twice, or before it
          // was shown, fails.
          EXPECT_EQ(shown.erase(cue.value), 1) << "at " << cue.time;
        }
        if (cue.name != slime_event::kPartsOn) continue;
        const Parts prop = spot.props.at(cue.value);
        // A prop joins the set only after this loop. Showing one that is still out therefore fails
        // as well, because it clashes with itself.
        for (int other : shown) {
          EXPECT_TRUE(spot.props[other].parts != prop.parts &&
                      spot.props[other].partsParent != prop.partsParent)
              << "at " << cue.time;
        }
        shown.insert(cue.value);
        used.insert(prop.parts);
      }
      EXPECT_TRUE(shown.empty());
    }
  }
  EXPECT_EQ(used.size(), kPartsCount);
}

TEST(Activities, FaceTheCameraForThePhotoFromEitherSideAndEndWhereTheyBegan) {
  Engine engine;
  for (size_t i = 0; i < map::kSpots.size(); ++i) {
    Node& slime = engine.Scene().AddChild().SetLocalRotation(Euler(0, map::kSpots[i].yaw, 0));
    const SlimeSetting& skin = BuildSlimeSkin(slime, 0);
    const Node& body = skin.Attachment(rig::kBody);
    // Read before any clip plays, as the place each clip has to return to.
    const Vec3 home = body.Position();
    for (const Clip& clip : SpotRepertoires()[i].clips) {
      SCOPED_TRACE(clip.name);
      const auto poseAt = [&](float time) {
        // Play is given a fraction of the clip, so second 5 of a 10 second clip becomes 0.5.
        skin.anim->Play(clip.name, time / clip.length);
        engine.Step(0.3f);
      };
      poseAt(TimesOf(clip, slime_event::kCollectionStart).at(0) + 1);
      // The camera is towards negative z. A forward z below -0.6 means the body is turned within
      // about 53 degrees of it, whatever yaw the spot gave the slime.
      EXPECT_LT(body.Forward().z, -0.6f);
      poseAt(clip.length - 0.1f);
      EXPECT_LT(glm::distance(body.Position(), home), 0.01f);
    }
  }
}

}  // namespace
}  // namespace pluvenna
