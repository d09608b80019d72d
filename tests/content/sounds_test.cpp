/*
 * Renders the game's sounds to samples and checks that they are audible, stay within range and
 * make no sudden step. Rain, wind ray and the two tunes are checked as loops, whose end must run
 * into their start, while the other sounds must begin and end near silence.
 */
#include "content/sounds/sounds.h"

#include <gtest/gtest.h>

#include "content/sounds/music.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/engine.h"
#include "world/audio_manager.h"

namespace pluvenna {
namespace {

// The samples of a clip that is audible and does not clip.
std::vector<float> Healthy(const AudioClip& clip) {
  const std::vector<float> samples = clip.Render();
  const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
  EXPECT_TRUE(
      std::all_of(samples.begin(), samples.end(), [](float sample) { return std::isfinite(sample); }));
  EXPECT_GT(*highest - *lowest, 0.2f);
  // The lowest sample is negated so that both directions are held to the same limit of 1.
  EXPECT_LT(std::max(-*lowest, *highest), 1);
  return samples;
}

// The step from the last sample to the first is no larger than the steps just before and after it.
void ExpectSeamless(const AudioClip& clip) {
  std::vector<float> samples = Healthy(clip);
  constexpr int kNear = 200;
  // Brings the last 200 samples to the front, so that the seam falls between samples 199 and 200
  // with ordinary steps on both sides. The loop below reads 400 samples, so a clip must have at
  // least that many.
  std::rotate(samples.begin(), samples.end() - kNear, samples.end());
  float largestOther = 0;
  for (int i = 1; i < 2 * kNear; ++i) {
    // The step across the seam is left out, or it would be compared with itself.
    if (i != kNear) largestOther = std::max(largestOther, std::abs(samples[i] - samples[i - 1]));
  }
  EXPECT_LE(std::abs(samples[kNear] - samples[kNear - 1]), largestOther);
}

TEST(Sounds, NothingClipsOrClicks) {
  Engine engine;
  BuildSounds(engine.Scene());
  const AudioManager& audio = *AudioManager::Instance;

  // Covers the ids from 0 up to this one, so a sound added behind it is not checked until the
  // bound moves.
  for (int id = 0; id <= static_cast<int>(AUDIO_STATE::SLIME_SPEAK_003); ++id) {
    SCOPED_TRACE(id);
    const AudioClipPtr& clip = audio.GetAudioClip(static_cast<AUDIO_STATE>(id));
    if (clip == audio.rainEffect || clip == audio.windRayEffect) {
      ExpectSeamless(*clip);
    } else {
      const std::vector<float> samples = Healthy(*clip);
      EXPECT_NEAR(samples.front(), 0, 0.001f);
      EXPECT_NEAR(samples.back(), 0, 0.001f);
    }
  }
  for (const AudioClipPtr& tune : {audio.BGM, TitleMusic()}) {
    EXPECT_GE(tune->Length(), 30);
    ExpectSeamless(*tune);
  }
}

}  // namespace
}  // namespace pluvenna
