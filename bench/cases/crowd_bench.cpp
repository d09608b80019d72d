// A frame, without drawing, in which 41 animated agents walk between random points among obstacles.
#include <benchmark/benchmark.h>

#include <cmath>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/engine.h"

namespace pluvenna {
namespace {

constexpr int kWalkers = 41;
constexpr int kBones = 14;
constexpr int kObstacles = 40;
// Half the side of a square, not the radius of a circle: x and z each run from -14 to 14.
constexpr float kFieldRadius = 14;

Vec3 RandomPoint() {
  // Braces evaluate their items from left to right, so x is drawn before z and one seed gives the
  // same points.
  return {SharedRandom().Float(-kFieldRadius, kFieldRadius), 0,
          SharedRandom().Float(-kFieldRadius, kFieldRadius)};
}

// Asks for its destination in every physics step, as a slime does.
class Wanderer : public Component {
 public:
  explicit Wanderer(NavAgent& agent) : agent(agent) {}

 private:
  void FixedUpdate() override {
    agent.SetDestination(goal);
    // The distance is checked against the goal just set. A goal drawn here reaches the agent only
    // in the next physics step.
    if (agent.RemainingDistance() <= agent.stoppingDistance) goal = RandomPoint();
  }

  NavAgent& agent;
  Vec3 goal = RandomPoint();
};

void BuildField(Node& root) {
  NavSurface& surface = root.Add<NavSurface>();
  NavGeometry& ground = surface.Add(root);
  const Vec3 corner(kFieldRadius, 0, kFieldRadius);
  // Both triangles share the diagonal from (-14, 0, -14) to (14, 0, 14), and together they cover
  // the square.
  ground.AddTriangle(-corner, corner, {kFieldRadius, 0, -kFieldRadius}, kWalkableArea);
  ground.AddTriangle(-corner, corner, {-kFieldRadius, 0, kFieldRadius}, kWalkableArea);
  for (int i = 0; i < kObstacles; ++i) ground.AddDisc(RandomPoint(), 0.6f);
  surface.BuildNavMesh();
}

std::shared_ptr<const AnimatorController> HopOnEveryBone() {
  auto graph = std::make_shared<AnimatorController>();
  Clip& hop = graph->Add("Hop", 0.6f).Loop();
  // The tracks are named "0" to "13", and the children that WalkingCrowd gives each walker must
  // bear the same names.
  for (int bone = 0; bone < kBones; ++bone) {
    hop.Move(std::to_string(bone), {{0, {0, 0, 0}}, {0.3f, {0, 0.1f, 0}}, {0.6f, {0, 0, 0}}})
        .Turn(std::to_string(bone), [](float time) { return Vec3(0, 0, 5 * std::sin(time * 10)); });
  }
  return graph;
}

void WalkingCrowd(benchmark::State& state) {
  // Seeding comes before anything is built, because obstacles, starting places and first goals all
  // draw from this generator in turn. Moving a draw changes every later one.
  SharedRandom() = Random(1);
  Engine engine;
  BuildField(engine.Scene());
  // One controller serves all 41 animators.
  const auto graph = HopOnEveryBone();
  for (int i = 0; i < kWalkers; ++i) {
    Node& walker = engine.Scene().AddChild("walker", RandomPoint());
    for (int bone = 0; bone < kBones; ++bone) walker.AddChild(std::to_string(bone));
    walker.Add<Animator>(graph);
    walker.Add<Wanderer>(walker.Add<NavAgent>());
  }
  for (auto _ : state) engine.Step(1 / 60.0f);
}
BENCHMARK(WalkingCrowd)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pluvenna
