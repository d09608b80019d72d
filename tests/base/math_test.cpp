/*
 * Checks rotations by turning known unit directions, and by sending angles and directions through
 * a rotation and back.
 */
#include "base/math.h"

#include <gtest/gtest.h>

namespace pluvenna {
namespace {

TEST(Math, EulerTurnsAboutZThenXThenYInLeftHandedSpace) {
  const struct {
    Vec3 angles, from, to;
  } cases[] = {
      {{0, 90, 0}, kForward, kRight},  {{90, 0, 0}, kForward, -kUp}, {{0, 0, 90}, kRight, kUp},
      {{90, 0, 90}, kRight, kForward}, {{90, 90, 0}, kUp, kRight},
  };
  // The case (90, 0, 90) pins the order: Z takes right to up, then X takes up to forward, whereas
  // X first would end at up.
  for (const auto& [angles, from, to] : cases) EXPECT_LT(glm::distance(Euler(angles) * from, to), 1e-5f);
}

TEST(Math, AnglesAndDirectionsComeBackFromTheirRotations) {
  for (const Vec3 angles : {Vec3(20, 114, 5), Vec3(340, 200, 300), Vec3(90, 45, 0)}) {
    EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.1f);
  }
  // The length of the argument must not matter, so (1, 2, -3) is compared with its unit form.
  for (const Vec3 direction : {Vec3(1, 2, -3), kUp, -kForward}) {
    EXPECT_LT(glm::distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5f);
  }
  EXPECT_EQ(LookRotation({}), kNoRotation);
}

}  // namespace
}  // namespace pluvenna
