/*
 * Feeds one governor runs of equal frame times and checks its verdict after each run.
 */
#include "device/smoothing_governor.h"

#include <gtest/gtest.h>

namespace pluvenna {
namespace {

TEST(SmoothingGovernor, FollowsLastingTrendsAndIgnoresHitches) {
  struct Stretch {
    int frames;
    int milliseconds;
    bool affordable;
  };
  SmoothingGovernor governor;
  // The rows build on each other: 50 slow frames leave the verdict alone, 20 more turn it, 600 at
  // 15 ms do not win it back, and 70 at 5 ms do.
  for (const auto [frames, milliseconds, affordable] : {Stretch{20, 500, true},
                                                        {600, 16, true},
                                                        {50, 40, true},
                                                        {20, 40, false},
                                                        {600, 15, false},
                                                        {70, 5, true}}) {
    for (int i = 0; i < frames; ++i) governor.Observe(std::chrono::milliseconds(milliseconds));
    EXPECT_EQ(governor.Affordable(), affordable) << frames << " frames of " << milliseconds << " ms";
  }
}

}  // namespace
}  // namespace pluvenna
