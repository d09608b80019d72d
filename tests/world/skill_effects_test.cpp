/*
 * Runs the three skill effects on the island and checks their light, sound and particles at set
 * moments. Begin marks a skill as used and shows its effect, RunTo goes to a time counted from
 * there, and the effect itself has to clear the mark when it ends. Whatever happens in between,
 * including a short skill, a long frame or an early ending, the day must be left as it was.
 */
#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "engine/graphics/lighting.h"
#include "engine/particles/particle_system.h"
#include "holders/data_manager.h"
#include "player/player.h"
#include "player/sound_log.h"
#include "world/effects/effect_manager.h"
#include "world/effects/pooled_effects.h"
#include "world/effects/rain_effect_ctrl.h"
#include "world/effects/shooting_star_effect_ctrl.h"
#include "world/effects/wind_light_effect_ctrl.h"

namespace pluvenna {
namespace {

class SkillEffectsTest : public testing::Test {
 protected:
  SkillEffectsTest() {
    // The moments in the tests below are worked out for this length, except where a test sets
    // another.
    SetSkillTime(10);
    // A skill is only ever used from its button, which it updates when it ends.
    player.Play("until node moreButton 5\ntap node moreButton\nwait 1\ntap node skillTab\nwait 1");
  }

  static void SetSkillTime(float seconds) {
    for (SkillBalanceData& skill : DataManager::Instance->mSkillBalanceData) skill.skillTime = seconds;
  }

  void Begin(int row) {
    // Set by hand, as the effect is shown directly here; the tests then watch the effect clear it.
    game.mSkillUse[row] = true;
    began = Time::Now();
    all[row]->Show();
  }

  // Waits for what is left until a moment since Begin, so frames that run over do not add up
  // across several calls. The difference is taken in double and only then narrowed.
  void RunTo(float seconds) { player.Wait(static_cast<float>(began + seconds - Time::Now())); }

  static void ExpectAQuietFineDay() {
    // A default Lighting is the fine day, and the whole of it is compared, not just the colours
    // that one skill changes.
    EXPECT_TRUE(SceneLighting::Current() == Lighting());
    EXPECT_FALSE(SoundLog::Sounding(AUDIO_STATE::RAIN_EFFECT));
    EXPECT_FALSE(SoundLog::Sounding(AUDIO_STATE::WINDRAY_EFFECT));
  }

  Player player{{.startOnIsland = true, .fixture = "rich"}};
  GameManager& game = *GameManager::Instance;
  RainEffectCtrl& rain = *EffectManager::Instance->mRainEffectCtrl;
  ShootingStarEffectCtrl& night = *EffectManager::Instance->mShootingStarEffectCtrl;
  WindLightEffectCtrl& dusk = *EffectManager::Instance->mWindLightEffectCtrl;
  // The position here is also the row in mSkillUse, so the order matters.
  const std::array<SkillEffect*, 3> all{&rain, &night, &dusk};
  double began = 0;
};

TEST_F(SkillEffectsTest, EachEndsItsSkillOnTimeAndLeavesAFineDayEvenWhenItIsShort) {
  // With 10 s the rain falls from 3 s to 8 s, which leaves 2 s for the ending. With 4.5 s that
  // ending would be due at 2.5 s, before the opening is over, and still everything has to be
  // undone in time.
  for (const float seconds : {10.0f, 4.5f}) {
    SetSkillTime(seconds);
    for (int row = 0; row < std::ssize(all); ++row) {
      SCOPED_TRACE(testing::Message() << "skill " << row << " for " << seconds << " s");
      Begin(row);
      RunTo(seconds - 0.1f);
      EXPECT_TRUE(game.mSkillUse[row]);
      RunTo(seconds + 0.1f);
      EXPECT_FALSE(game.mSkillUse[row]);
      EXPECT_FALSE(all[row]->GetNode().ActiveSelf());
      ExpectAQuietFineDay();
    }
  }
}

TEST_F(SkillEffectsTest, RainFallsFromThreeSecondsUntilTheEndingAndLeavesTheFogAlone) {
  Begin(0);
  // Each change is caught from both sides, 0.1 s before and after 3 s and 8 s.
  for (const auto& [time, raining] : {std::pair{2.9f, false}, {3.1f, true}, {7.9f, true}, {8.1f, false}}) {
    RunTo(time);
    EXPECT_EQ(rain.rainGroup->ActiveInHierarchy(), raining) << time;
    EXPECT_EQ(rain.heartGroup->ActiveInHierarchy(), raining) << time;
    EXPECT_EQ(SoundLog::Sounding(AUDIO_STATE::RAIN_EFFECT), raining) << time;
    EXPECT_EQ(SceneLighting::Current().fogColor, Lighting().fogColor) << time;
  }
}

TEST_F(SkillEffectsTest, NightFallsAndAThickeningShowerSplashesIntoTheSea) {
  const SoundLog sounds;
  Begin(1);
  RunTo(1);
  // Halfway through a fade of two seconds: red goes from 255 to 109, so it is near 182 after one.
  EXPECT_NEAR(SceneLighting::Current().fogColor.r * 255, (255 + 109) / 2, 2);
  RunTo(2.9f);
  EXPECT_EQ(SceneLighting::Current().fogColor, Color::Bytes(109, 111, 111));
  EXPECT_EQ(SceneLighting::Current().ambientSkyColor, Color::Bytes(0, 0, 0, 0));
  EXPECT_FALSE(night.shootingParticle->Emitting());
  RunTo(3.08f);
  // The limit on particles grows while the shower lasts, from 11 near its start to 24 near its
  // end, and that is what thickens it.
  EXPECT_EQ(night.shootingParticle->maxParticles, 11);
  RunTo(6.4f);
  EXPECT_EQ(night.shootingParticle->maxParticles, 24);
  EXPECT_TRUE(night.shootingParticle->Emitting());
  RunTo(6.6f);
  EXPECT_FALSE(night.shootingParticle->Emitting());

  EXPECT_GT(sounds.StartsOf(AUDIO_STATE::SHOOTING_EFFECT).size(), 10u);
  const auto waves = EffectManager::Instance->GetNode().GetAllInChildren<AutoHideEffect>();
  // Idle waves also lie below the manager, so only the active ones count as splashes.
  EXPECT_GT(std::ranges::count_if(waves, &Component::ActiveAndEnabled), 10);
}

TEST_F(SkillEffectsTest, TheWindFallsSilentWhileItsBlossomsAreStillInTheAir) {
  Begin(2);
  RunTo(2.9f);
  EXPECT_EQ(SceneLighting::Current().ambientSkyColor, Color::Bytes(229, 89, 89, 0));
  EXPECT_EQ(dusk.blossomParticle->ParticleCount(), 0);
  RunTo(6.4f);
  EXPECT_TRUE(SoundLog::Sounding(AUDIO_STATE::WINDRAY_EFFECT));
  RunTo(7);
  EXPECT_FALSE(SoundLog::Sounding(AUDIO_STATE::WINDRAY_EFFECT));
  // Emission has stopped, but the blossoms already released live on, so the count must not drop to
  // zero with the sound.
  EXPECT_FALSE(dusk.blossomParticle->Emitting());
  EXPECT_GT(dusk.blossomParticle->ParticleCount(), 0);
}

TEST_F(SkillEffectsTest, ALongLastFrameStillEndsInDaylight) {
  Begin(1);
  RunTo(9.8f);
  // A single step leaps from 9.8 s past the end, so the fade back has no frames in between and
  // must still arrive at full daylight.
  Engine::Instance->Step(Time::kLongestFrame);
  EXPECT_FALSE(game.mSkillUse[1]);
  ExpectAQuietFineDay();
}

TEST_F(SkillEffectsTest, AnEarlyEndingDoesNotReachIntoTheNextUse) {
  Begin(0);
  RunTo(4);
  // The ending takes its two seconds from here, so the skill is over at 6.1 s. The first use would
  // have begun its ending at 8 s, which is 1.9 s into the second use; if that were still pending,
  // the rain would be gone by the check at 7.9 s.
  EffectManager::Instance->RainEffectHide();
  RunTo(6.1f);
  EXPECT_FALSE(game.mSkillUse[0]);

  Begin(0);
  RunTo(7.9f);
  EXPECT_TRUE(game.mSkillUse[0]);
  EXPECT_TRUE(rain.rainGroup->ActiveInHierarchy());
}

}  // namespace
}  // namespace pluvenna
