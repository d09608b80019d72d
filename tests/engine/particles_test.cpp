/*
 * Steps particle systems in hundredths of a second and checks how many particles live at a given
 * time and when they enter a trigger box. Run drives the engine, and the tests read the count or
 * the reports afterwards.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace pluvenna {
namespace {

class ParticlesTest : public testing::Test {
 protected:
  void Run(float seconds) {
    // Rounding guards the count of steps: 0.95f / 0.01f may fall just below 95, and truncation
    // would then lose a step.
    for (long frame = std::lround(seconds / 0.01f); frame > 0; --frame) engine.Step(0.01f);
  }

  Engine engine;
  Node& node = engine.Scene().AddChild("", {0, 10, 0});
};

TEST_F(ParticlesTest, EmitsABurstAndThenItsRateBetweenItsDelayAndItsEnd) {
  auto& system =
      node.Add<ParticleSystem>(ParticleStyle{.delay = 1, .burst = 5, .rate = 10, .duration = 2, .life = 9});
  Run(0.95f);
  EXPECT_EQ(system.ParticleCount(), 0);
  Run(0.1f);
  EXPECT_EQ(system.ParticleCount(), 5);
  Run(5);
  // Emission lasts from 1 s to 3 s and gives 5 + 2 * 10 = 25 particles. With a life of 9 none has
  // died by 6.05 s.
  EXPECT_NEAR(system.ParticleCount(), 25, 1);
  EXPECT_FALSE(system.Emitting());

  node.SetActive(false);
  node.SetActive(true);
  // Switching the node off and on clears the old particles and starts again, delay included.
  Run(1.05f);
  EXPECT_EQ(system.ParticleCount(), 5);
}

TEST_F(ParticlesTest, KeepsToItsMaximumAndStopsWithItsChildrenWhileParticlesLiveOn) {
  const ParticleStyle style{.rate = 100, .life = 1};
  auto& system = node.Add<ParticleSystem>(style);
  auto& child = node.AddChild().Add<ParticleSystem>(style);
  system.maxParticles = 10;
  Run(0.5f);
  EXPECT_EQ(system.ParticleCount(), 10);

  system.Stop();
  // The ten were born within the first 0.1 s, so at 0.8 s they are still alive. By 1.6 s even one
  // born at the stop has outlived its second.
  Run(0.3f);
  EXPECT_EQ(system.ParticleCount(), 10);
  Run(0.8f);
  EXPECT_EQ(system.ParticleCount() + child.ParticleCount(), 0);
}

TEST_F(ParticlesTest, ReportsEachParticleOnceWhereItEntersTheTrigger) {
  auto& system = node.Add<ParticleSystem>(ParticleStyle{.burst = 50, .life = 3, .velocity = {1, -10, 0}});
  system.trigger = {Vec3(-100), {100, 0, 100}};
  std::vector<std::vector<Vec3>> reports;
  system.entered.Subscribe(
      node, [&](std::span<const Vec3> places) { reports.emplace_back(places.begin(), places.end()); });
  Run(2);

  ASSERT_EQ(reports.size(), 1u);
  ASSERT_EQ(reports[0].size(), 50u);
  // Falling 10 units at 10 per second takes one second, in which the particles drift 1 along x.
  // Places are thus in world space, not relative to the node.
  EXPECT_LT(glm::distance(reports[0][0], Vec3(1, 0, 0)), 0.15f);
  EXPECT_EQ(system.ParticleCount(), 50);
}

}  // namespace
}  // namespace pluvenna
