/*
 * These tests play the island through a Player and check what the shared effects do to it. Each
 * starts an effect through the manager, the tree or the game, lets game time pass in frames, and
 * then reads positions, light, sounds or paint order. Effects are reused and not created afresh,
 * so the tests look them up by type among the active ones and hold on to a node to see it taken
 * over or put away. Expected times count from the start of the effect, with a little slack for
 * whole frames.
 */
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "engine/graphics/lighting.h"
#include "engine/ui/graphic.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "player/player.h"
#include "player/sound_log.h"
#include "screens/settings/setting_pop.h"
#include "shell/main_ui.h"
#include "shell/vell_text.h"
#include "world/effects/effect_manager.h"
#include "world/effects/heart_effects.h"
#include "world/effects/pooled_effects.h"
#include "world/effects/rainbow_tree_ctrl.h"

namespace pluvenna {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Each wait of a timeline may run up to a frame over.
constexpr float kSlack = 0.08f;

class EffectsTest : public testing::Test {
 protected:
  template <class Effect>
  std::vector<Effect*> Showing() const {
    // An effect that has been put away stays in the scene with its node inactive, so without this
    // filter the sizes and first elements below would include idle copies.
    std::vector<Effect*> found = Engine::Instance->Scene().GetAllInChildren<Effect>();
    std::erase_if(found, [](const Effect* effect) { return !effect->ActiveAndEnabled(); });
    return found;
  }

  // A slime waits at scale zero until the tree lets it out, so any width at all means that it is
  // born. The key must already exist, since `at` throws otherwise.
  bool Born(const char* key) const { return game.mSlimeCtrl.at(key)->GetNode().LocalScale().x > 0; }

  // Members are initialised in the order of declaration, so the player has to stay first: the
  // references below dereference singletons of the running game.
  Player player{{.startOnIsland = true, .fixture = "rich"}};
  GameManager& game = *GameManager::Instance;
  EffectManager& effects = *EffectManager::Instance;
  RainbowTreeCtrl& tree = *game.mRainbowTreeCtrl;
};

TEST_F(EffectsTest, TheTreeChimesLetsItsSlimeOutAndGivesTheLightBack) {
  const SoundLog sounds;
  game.SlimeCreate(0);
  // The birth is pinned between 9.4 and 9.6 s after the creation, and just before it the sun must
  // still be dimmed.
  player.Wait(9.4f);
  EXPECT_FALSE(Born("0"));
  EXPECT_LT(SceneLighting::Current().sunIntensity, 0.5f);
  player.Wait(0.2f);
  EXPECT_TRUE(Born("0"));

  // Each chime starts as the one before it ends, so the clip's own length sets the rhythm: three
  // chimes from 5 s on, and the closing sound three lengths after the first.
  const float tick = AudioManager::Instance->PlayClipLength(AUDIO_STATE::GARGO_CREATE);
  EXPECT_THAT(sounds.StartsOf(AUDIO_STATE::TREE_CREATE), ElementsAre(FloatNear(1, kSlack)));
  EXPECT_THAT(sounds.StartsOf(AUDIO_STATE::GARGO_CREATE),
              Pointwise(FloatNear(kSlack), {5.0f, 5 + tick, 5 + 2 * tick}));
  EXPECT_THAT(sounds.StartsOf(AUDIO_STATE::BACKGROUNDUP), ElementsAre(FloatNear(5 + 3 * tick, kSlack)));

  player.Wait(RainbowTreeCtrl::kSinkSeconds);
  EXPECT_TRUE(tree.isShow);
  ASSERT_TRUE(player.WaitUntil([&] { return !tree.isShow; }, 6));
  EXPECT_FALSE(tree.GetNode().ActiveSelf());
  // Exact on purpose: the light has to be given back whole, not left just short of 1.
  EXPECT_EQ(SceneLighting::Current().sunIntensity, 1);
}

TEST_F(EffectsTest, TheTreeLeavesTheLightToASkillAndServesItsSlimesInTurn) {
  // Only the flag is set and no skill effect is shown, so a sun that leaves 1 could only have been
  // moved by the tree.
  game.mSkillUse[0] = true;
  game.SlimeCreate(1);
  player.Wait(1);
  game.SlimeCreate(0);
  // Ten seconds after the first slime and nine after the second, only the first is out. The second
  // follows within one more second, so being queued does not cost it a whole new turn of about 9.5
  // s.
  player.Wait(9);
  EXPECT_EQ(SceneLighting::Current().sunIntensity, 1);
  EXPECT_TRUE(Born("1"));
  EXPECT_FALSE(Born("0"));
  player.Wait(1);
  EXPECT_TRUE(Born("0"));
}

TEST_F(EffectsTest, TheTreeGoesAwayWhenItsSlimeIsGone) {
  // Show is called directly, with no SlimeCreate for this key, and the sequence must still run to
  // its end.
  tree.Show("40");
  EXPECT_TRUE(player.WaitUntil([&] { return !tree.isShow; }, 13));
}

TEST_F(EffectsTest, AFourthRideBurstTakesOverTheFirstAndEndsOnItsTimer) {
  const SoundLog sounds;
  effects.RidesCreateEffectShow({1, 0, 0});
  const Node& first = Showing<RidesCreateEffectCtrl>().at(0)->GetNode();
  player.Wait(0.2f);
  // The bursts at 2 and 3 take copies of their own, and the one at 4 gets the first node again,
  // although that is still showing. The height of 1 becomes 1.35 because the burst is raised by
  // 0.35.
  for (const float x : {2.0f, 3.0f, 4.0f}) effects.RidesCreateEffectShow({x, 1, 0});
  EXPECT_EQ(first.Position(), Vec3(4, 1.35f, 0));

  // Now 7.1 s after the first show but 6.9 s after the others. The node taken over goes out on the
  // timer of its first show, while the two bursts begun at 0.2 s are still there.
  player.Wait(6.9f);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_EQ(Showing<RidesCreateEffectCtrl>().size(), 2u);
  EXPECT_EQ(sounds.StartsOf(AUDIO_STATE::BACKGROUNDUP).size(), 4u);
}

TEST_F(EffectsTest, ShortEffectsTakeTheirPlacesAndPutThemselvesAway) {
  Node& slime = Engine::Instance->Scene().AddChild("slime", {5, 1, 5});
  effects.SlimeTouchEffectShow(slime);
  effects.GargoCreateEffectShow({0, 1, 0});
  // The wave keeps x and z but ignores the height it is given: 9 goes in and -0.6 comes out. The
  // other two add an offset to the place they get.
  effects.ShootingWaveShow({3, 9, 4});
  const Node& touch = Showing<SlimeTouchEffectCtrl>().at(0)->GetNode();
  EXPECT_EQ(touch.Position(), Vec3(5, 0.6f, 5.75f));
  EXPECT_EQ(Showing<GargoCreateEffectCtrl>().at(0)->GetNode().Position(), Vec3(0, 3.2f, 0));
  EXPECT_EQ(Showing<AutoHideEffect>().at(0)->GetNode().Position(), Vec3(3, -0.6f, 4));

  player.Wait(2.1f);
  // The copy has to be back under the manager, since a child left on the slime would share the
  // slime's fate.
  EXPECT_EQ(touch.Parent(), &effects.GetNode());
  EXPECT_EQ(Showing<PooledEffect>().size(), 1u);
  EXPECT_TRUE(Showing<AutoHideEffect>().empty());
  player.Wait(5);
  EXPECT_TRUE(Showing<PooledEffect>().empty());
}

TEST_F(EffectsTest, HeartsLandOnTheCounterAndOnlyTheLastShowIsReported) {
  HeartEffectCtrl& effect = *effects.mHeartEffectCtrl.front();
  effect.Show({-200, 0}, "111Q");
  player.Wait(1);
  // The second show restarts the same effect while its first is under way. A first show left
  // running would have reported at 1.4 to 1.8 s, so the check at 2.4 s would come after it.
  effect.Show({300, 400}, "222Q");
  effects.HeartTouchEffectShow({0, 0}, 1);
  player.Wait(1.4f);
  player.Play("expect not \"+111Q\"\nexpect not \"+222Q\"");
  EXPECT_THAT(Showing<SparkleEffect>(), ElementsAre(&effect));

  player.Play("until \"+222Q\" 0.4");
  EXPECT_FALSE(effect.GetNode().ActiveSelf());
  for (const RectTransform* heart : effect.heartRect) {
    EXPECT_LT(glm::distance(heart->CanvasPosition(), effects.mHeartEffectTarget->CanvasPosition()), 1);
  }
}

TEST_F(EffectsTest, FlyingHeartsAndGainsCrossTheBottomBarButStayBeneathAnOpenWindow) {
  // The window is opened before the hearts start, so being started later must not be enough to put
  // them on top of it.
  player.Play("tap node settingButton \n until node settingPop/closeButton 1");
  HeartEffectCtrl& effect = *effects.mHeartEffectCtrl.front();
  effect.Show({-200, 0}, "7A");
  game.mMainUi->HeartTextEffect("7A");
  player.Wait(1);

  std::vector<const Graphic*> painted;
  ForEachGraphic([&](Graphic& graphic, const Placement&) { painted.push_back(&graphic); });
  // The index in the visiting order stands for depth: a larger one is painted later and so lies on
  // top. A node that was not painted fails here and gets the index past the last.
  const auto turn = [&](const Node& node) {
    const auto found = std::ranges::find(painted, node.Get<Graphic>());
    EXPECT_NE(found, painted.end()) << node.name << " is not on screen";
    return found - painted.begin();
  };
  const auto counter = turn(effects.mHeartEffectTarget->GetNode());
  const auto dim = turn(*game.mSettingPop->GetNode().Find("backdrop"));
  for (const RectTransform* heart : effect.heartRect) {
    EXPECT_GT(turn(heart->GetNode()), counter);
    EXPECT_LT(turn(heart->GetNode()), dim);
  }
  EXPECT_LT(turn(game.mMainUi->heartEffectText.front()->GetNode()), dim);
}

}  // namespace
}  // namespace pluvenna
