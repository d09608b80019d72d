/*
 * Checks which collider a ray hits first, and which events overlapping colliders send. Rays are
 * answered at once from the scene as it stands, while trigger events need a step of the engine
 * after each move.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "engine/scene/engine.h"

namespace pluvenna {
namespace {

TEST(Raycast, FindsTheNearestSolidColliderOfTheLayersAsked) {
  Engine engine;
  engine.Scene().AddChild("water", {0, 0, 2}).Add<BoxCollider>().isTrigger = true;
  Node& ball = engine.Scene().AddChild("ball", {0, 0, 5}).SetLocalScale(2);
  ball.layer = 3;
  ball.Add<SphereCollider>(0.5f);
  Node& plank = engine.Scene().AddChild("plank", {0, 0, 10}).SetLocalRotation(Euler(0, 90, 0));
  plank.Add<BoxCollider>(Vec3(4, 1, 1));

  const auto distance = [](Vec3 origin, float reach = kInfinity, std::uint32_t mask = ~0u) {
    const auto hit = Raycast({origin, kForward}, reach, mask);
    return hit ? hit->distance : -1;
  };
  // The trigger at 2 is passed over. Scale 2 makes the ball's radius 1, so it is hit at 5 - 1 = 4;
  // without its layer the ray reaches the plank, which after its turn spans z 8 to 12.
  EXPECT_NEAR(distance({}), 4, 1e-4f);
  EXPECT_NEAR(distance({}, kInfinity, 1), 8, 1e-4f);
  EXPECT_NEAR(distance({0, 0, 5}), 3, 1e-4f) << "a ray does not hit what it starts in";
  EXPECT_EQ(distance({}, 3.9f), -1);
  EXPECT_EQ(distance({1.1f, 0, 0}), -1);
  EXPECT_EQ(distance({0, 0, 13}), -1);

  // A collider scaled to nothing must count as a miss and not upset the arithmetic.
  ball.SetLocalScale(0);
  plank.SetActive(false);
  EXPECT_EQ(distance({}), -1);
}

TEST(Collider, ReportsEachEntryIntoATriggerVolumeAndEachExitOnce) {
  Engine engine;
  engine.Scene().AddChild("water").Add<BoxCollider>(Vec3(10, 1, 10)).isTrigger = true;
  engine.Scene().AddChild("rock").Add<BoxCollider>(Vec3(10));
  Node& boat = engine.Scene().AddChild("boat");
  Collider& hull = boat.Add<SphereCollider>(0.5f);
  std::vector<std::string> log;
  hull.triggerEntered.Subscribe(boat, [&](Collider& other) { log.push_back("in " + other.GetNode().name); });
  hull.triggerExited.Subscribe(boat, [&](Collider& other) { log.push_back("out " + other.GetNode().name); });

  // The water's surface is at 0.5 and the hull's radius is 0.5, so they overlap below a height of
  // 1: out, in, still in, out. The rock overlaps too but is no trigger, so it stays out of the
  // log.
  for (const float height : {1.1f, 0.9f, 0.0f, 1.1f}) {
    boat.SetPosition({4, height, 4});
    engine.Step(0.1f);
  }
  EXPECT_THAT(log, testing::ElementsAre("in water", "out water"));
}

}  // namespace
}  // namespace pluvenna
