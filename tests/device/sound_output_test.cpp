/*
 * Plays generated clips through an output that mixes into memory, and measures how loud each side
 * is. The listening helper steps the engine, syncs the output with it and then mixes, in that
 * order, so a change made by a test is heard in its next call.
 */
#include "device/sound_output.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"

namespace pluvenna {
namespace {

void Hum(std::span<float> samples) {
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(i * 0.1f);
}

class SoundOutputTest : public testing::Test {
 protected:
  SoundOutputTest() { source.clip = std::make_shared<AudioClip>(0.5f, Hum); }

  // The loudest left and right samples, once a change has had time to settle.
  Vec2 Listen(float seconds) {
    engine.Step(seconds);
    output->Sync();
    const std::vector<float> mix = output->Mix(seconds);
    Vec2 peak{};
    // Samples alternate left and right, so even positions feed x and odd ones y.
    for (std::size_t i = mix.size() / 2; i < mix.size(); ++i) peak[i % 2] = std::max(peak[i % 2], mix[i]);
    return peak;
  }

  Engine engine;
  std::unique_ptr<SoundOutput> output = SoundOutput::Open(SoundOutput::Destination::Memory);
  AudioSource& source = engine.Scene().AddChild().Add<AudioSource>();
};

TEST_F(SoundOutputTest, AClipSoundsForItsLengthAndALoopUntilItIsStopped) {
  source.Play();
  EXPECT_GT(Listen(0.3f).x, 0.1f);
  // By now 0.6 seconds have been stepped, past the clip's 0.5.
  EXPECT_LT(Listen(0.3f).x, 0.001f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  for (int i = 0; i < 4; ++i) EXPECT_GT(Listen(0.3f).x, 0.1f);
  source.GetNode().SetActive(false);
  EXPECT_LT(Listen(0.3f).x, 0.001f);
}

TEST_F(SoundOutputTest, ALongClipHoldsUpNoFrameAndSetsInWhenItIsReady) {
  std::promise<void> release;
  // Filling blocks until the gate opens, and the mix must stay silent meanwhile instead of
  // waiting. The ten-second limit lets the test end even if the gate stays shut.
  source.clip =
      std::make_shared<AudioClip>(30, [gate = release.get_future().share()](std::span<float> samples) {
        gate.wait_for(std::chrono::seconds(10));
        Hum(samples);
      });
  source.loop = true;
  source.Play();
  EXPECT_LT(Listen(0.1f).x, 0.001f);

  release.set_value();
  for (int tries = 0; tries < 1000 && Listen(0.1f).x < 0.1f; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GT(Listen(0.1f).x, 0.1f);
}

TEST_F(SoundOutputTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
  source.loop = true;
  source.spatialBlend = 1;
  source.maxDistance = 40;
  source.GetNode().SetPosition({5, 0, 0});
  source.Play();
  const Vec2 near = Listen(0.2f);
  EXPECT_GT(near.y, 2 * near.x);
  // This distance equals maxDistance, where the sound has faded out.
  source.GetNode().SetPosition({40, 0, 0});
  EXPECT_LT(Listen(0.2f).y, 0.001f);
}

}  // namespace
}  // namespace pluvenna
