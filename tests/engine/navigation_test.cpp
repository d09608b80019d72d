/*
 * Runs agents over a small navigation mesh and checks where they may go, how they get there and
 * that they come to rest. The fixture builds the mesh once per test, before an agent is added.
 * Tests give an agent a destination and let RunUntil step the engine until a condition such as
 * Arrived holds or the simulated time is up. An agent moves its own node, except across a link,
 * where the test has to carry it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/engine.h"

namespace pluvenna {
namespace {

// Areas are numbers that AreaBit turns into bits of a mask; they are not masks themselves.
constexpr int kMeadow = 3;
constexpr int kBeach = 28;
constexpr int kIslet = 12;
constexpr Vec3 kRock{0, 0, 6};
constexpr Vec3 kOnIslet{0, 1, 16};

// A meadow with a rock on it, a beach that adjoins it and a raised islet that is a jump away.
class NavigationTest : public testing::Test {
 protected:
  NavigationTest() {
    NavSurface& surface = engine.Scene().Add<NavSurface>();
    NavGeometry& ground = surface.Add(engine.Scene());
    const auto addField = [&](Vec3 low, Vec3 high, int area) {
      // The two halves share the diagonal from low to high but wind in opposite directions, so a
      // field is walkable throughout only if winding does not matter.
      ground.AddTriangle(low, {low.x, low.y, high.z}, high, area);
      ground.AddTriangle(low, {high.x, low.y, low.z}, high, area);
    };
    addField({-10, 0, -10}, {10, 0, 10}, kMeadow);
    addField({10, 0, -10}, {20, 0, 10}, kBeach);
    addField({-3, 1, 12}, {3, 1, 18}, kIslet);
    ground.AddDisc(kRock, 1.5f);
    ground.AddLink({0, 0, 10}, {0, 1, 12});
    surface.BuildNavMesh();
  }

  NavAgent& AddAgent(Vec3 position) { return engine.Scene().AddChild("agent", position).Add<NavAgent>(); }

  static bool Arrived(const NavAgent& agent) {
    // Both parts are needed: an agent that has not set off yet, or that waits at a link, may stand
    // still far from its goal.
    return agent.Velocity() == Vec3(0) && agent.RemainingDistance() <= agent.stoppingDistance;
  }

  template <class Condition>
  bool RunUntil(Condition done, float frame = 1 / 60.0f) {
    // The condition is asked before each step and once more for the result, so one with side
    // effects must bear being asked twice in the same state. After 40 simulated seconds the run
    // gives up.
    for (float time = 0; time < 40 && !done(); time += frame) engine.Step(frame);
    return done();
  }

  Engine engine;
};

TEST_F(NavigationTest, SamplesAndConnectsOnlyWithinTheMask) {
  const NavMesh& mesh = *NavSurface::CurrentMesh();
  EXPECT_NEAR(mesh.SamplePosition({15, 0.05f, 0}, 0.1f).value().y, 0, 0.03f);
  EXPECT_NEAR(mesh.SamplePosition(kOnIslet, 0.1f).value().y, 1, 0.03f);
  EXPECT_FALSE(mesh.SamplePosition({15, 0.2f, 0}, 0.1f));
  // The nearest meadow is at x 10, which is 5 away and out of reach. Likewise nothing is found
  // within 1 of the rock's centre, as its radius is 1.5.
  EXPECT_FALSE(mesh.SamplePosition({15, 0, 0}, 1, AreaBit(kMeadow)));
  EXPECT_FALSE(mesh.SamplePosition(kRock, 1));

  EXPECT_TRUE(mesh.Connects({15, 0, 0}, kOnIslet));
  EXPECT_FALSE(mesh.Connects({15, 0, 0}, kOnIslet, ~AreaBit(kJumpArea)));
  // Beach and islet touch only by way of the meadow and the link, so taking either out of the mask
  // cuts the route.
  EXPECT_FALSE(mesh.Connects({15, 0, 0}, kOnIslet, ~AreaBit(kMeadow)));
  EXPECT_THROW(NavMesh{NavGeometry{}}, std::runtime_error);
}

TEST_F(NavigationTest, WalksRoundObstaclesToATrueStopAtAnyFrameRate) {
  for (const float frame : {1 / 144.0f, 1 / 60.0f, Time::kLongestFrame}) {
    SCOPED_TRACE(frame);
    NavAgent& agent = AddAgent({-4, 0, 6});
    const Vec3 goal(4, 0, 6);
    float clearance = kInfinity;
    EXPECT_TRUE(RunUntil(
        [&] {
          // Setting the same goal again in each frame must not hold the agent up. The straight way
          // there leads through the middle of the rock.
          agent.SetDestination(goal);
          clearance = std::min(clearance, glm::distance(agent.GetNode().Position(), kRock));
          return Arrived(agent);
        },
        frame));
    EXPECT_LT(glm::distance(agent.GetNode().Position(), goal), 0.15f);
    EXPECT_GT(clearance, 1.5f);
    EXPECT_GT(agent.GetNode().Forward().x, 0.5f);
    agent.GetNode().Destroy();
  }
}

TEST_F(NavigationTest, WaitsAtALinkUntilItIsCarriedAcross) {
  NavAgent& agent = AddAgent({4, 0, 8});
  agent.SetAreaMask(~AreaBit(kJumpArea));
  agent.SetDestination(kOnIslet);
  EXPECT_EQ(agent.GetPathStatus(), PathStatus::PathPartial);
  // The new mask alone has to turn the partial path into a complete one; the destination is not
  // set again.
  agent.SetAreaMask(kAllAreas);
  EXPECT_EQ(agent.GetPathStatus(), PathStatus::PathComplete);

  ASSERT_TRUE(RunUntil([&] { return agent.CurrentOffMeshLink().has_value(); }));
  EXPECT_FALSE(Arrived(agent));
  // The crossing belongs to the caller: the node is put at the far end first, and only then is the
  // agent told to go on.
  agent.GetNode().SetPosition(agent.CurrentOffMeshLink()->endPos);
  agent.CompleteOffMeshLink();
  agent.SetDestination(kOnIslet);
  EXPECT_TRUE(RunUntil([&] { return Arrived(agent); }));
  EXPECT_LT(glm::distance(agent.GetNode().Position(), kOnIslet), 0.15f);
}

TEST_F(NavigationTest, ANodeOffTheMeshWalksBackOntoItWithoutALeap) {
  NavAgent& agent = AddAgent(kRock);
  agent.SetDestination({0, 0, 0});
  Vec3 last = kRock;
  EXPECT_TRUE(RunUntil([&] {
    const Vec3 position = agent.GetNode().Position();
    // The limit is per frame of 1/60 s, so a snap from the rock's centre to its edge, 1.5 away,
    // would fail.
    EXPECT_LT(glm::distance(std::exchange(last, position), position), 0.05f);
    return Arrived(agent);
  }));
}

TEST_F(NavigationTest, AgentsPassEachOtherAndOneThatStands) {
  NavAgent& east = AddAgent({-6, 0, 0});
  NavAgent& west = AddAgent({6, 0, 0});
  NavAgent& bystander = AddAgent({3, 0, 0});
  // Even a disabled agent, which will not step aside, must be walked around; it stands on the line
  // between the other two.
  bystander.SetEnabled(false);
  east.SetDestination({6, 0, 0});
  west.SetDestination({-6, 0, 0});

  float closest = kInfinity;
  EXPECT_TRUE(RunUntil([&] {
    const Vec3 a = east.GetNode().Position(), b = west.GetNode().Position(),
               c = bystander.GetNode().Position();
    closest = std::min({closest, glm::distance(a, b), glm::distance(a, c), glm::distance(b, c)});
    return Arrived(east) && Arrived(west);
  }));
  EXPECT_GT(closest, 0.6f);
}

TEST_F(NavigationTest, ACrowdThatCrossesAtOnePointNeverLocks) {
  std::vector<NavAgent*> crowd;
  for (int i = 0; i < 41; ++i) {
    // The ring's radius of 4 ends short of the rock, whose edge is at z 4.5. With an odd number of
    // agents the point opposite a start falls between two others.
    const Vec3 start = Euler(0, 360.0f * static_cast<float>(i) / 41, 0) * Vec3(0, 0, 4);
    crowd.push_back(&AddAgent(start));
    crowd.back()->avoidancePriority = i % 7;
    // Twenty agents cross to the far side while twenty-one share the centre as their goal, and all
    // of them have to come to rest.
    crowd.back()->SetDestination(i % 2 ? -start : Vec3(0));
  }
  EXPECT_TRUE(RunUntil([&] {
    return std::all_of(crowd.begin(), crowd.end(), [](const NavAgent* agent) { return Arrived(*agent); });
  }));
}

}  // namespace
}  // namespace pluvenna
