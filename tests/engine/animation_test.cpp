/*
 * Checks curves, clips played by name and the state-driven animator on a small tree of model, hip
 * and body. Tests step the engine by fixed amounts and look at poses, the current state and a list
 * filled by event handlers. Expected positions are the rest pose of body, (0, 1, 0), plus what the
 * tracks add.
 */
#include "engine/animation/animation.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/scene/engine.h"

namespace pluvenna {
namespace {

using testing::ElementsAre;

class AnimationTest : public testing::Test {
 protected:
  // Steps of 1/8 are exact in binary, so results can be compared for equality.
  void Run(float seconds, float frame = 0.125f) {
    for (; seconds > 0; seconds -= frame) engine.Step(frame);
  }

  Animator& AddAnimator() {
    Animator& animator = model.Add<Animator>(graph);
    animator.On("Mark", model, [this](int value) { marks.push_back(value); });
    return animator;
  }

  Engine engine;
  Node& model = engine.Scene().AddChild("model");
  Node& body = model.AddChild("hip").AddChild("body", {0, 1, 0});
  std::shared_ptr<AnimatorController> graph = std::make_shared<AnimatorController>();
  std::vector<int> marks;
};

TEST(Curve, PassesThroughItsKeysWithEveryEaseAndHoldsOutsideThem) {
  for (int ease = 0; ease <= static_cast<int>(Ease::Spline); ++ease) {
    // An ease shapes the stretch leading up to its key, so Step stays at 10 until time 2.
    const Curve<float> curve{{1, 10}, {2, 20, Ease(ease)}, {4, 0, Ease(ease)}};
    SCOPED_TRACE(ease);
    EXPECT_FLOAT_EQ(curve.At(0), 10);
    EXPECT_FLOAT_EQ(curve.At(1), 10);
    EXPECT_NEAR(curve.At(1.9999f), Ease(ease) == Ease::Step ? 10 : 20, 0.05f);
    EXPECT_FLOAT_EQ(curve.At(2), 20);
    EXPECT_FLOAT_EQ(curve.At(9), 0);
  }
  const Curve<float> route{{0, 0}, {1, 1, Ease::Spline}, {3, 3, Ease::Spline}};
  EXPECT_NEAR(route.At(1.1f), 1.1f, 1e-5f) << "a spline keeps its pace through a key";
}

TEST_F(AnimationTest, TracksAddUpOnTheRestPoseAndStayWhenTheClipEnds) {
  float glow = 0;
  Animation& animation = model.Add<Animation>();
  animation.Add("Show", 1)
      .Move("body", {{0, {0, 0, 0}}, {1, {2, 0, 0}, Ease::Linear}})
      .Move("body", [](float time) { return Vec3(0, time, 0); })
      .Grow("missing", {{0, 2}})
      .Show("hip", {{0, true}, {0.75f, false}})
      .Float("", {{0, 0}, {1, 8, Ease::Linear}}, [&](Node&, float value) { glow = value; });
  animation.Add("Swell", 1).Grow("body", {{0, 3}});

  animation.Play("Show");
  Run(0.5f);
  // The linear track gives x = 1, the function y = 0.5 and the rest pose y = 1. The track for the
  // missing node has no effect.
  EXPECT_EQ(body.LocalPosition(), Vec3(1, 1.5f, 0));
  EXPECT_EQ(glow, 4);
  EXPECT_TRUE(body.ActiveInHierarchy());
  Run(1);
  EXPECT_FALSE(animation.IsPlaying());

  animation.Play("Swell");
  // Play applies the first pose at once, without a step. Swell has no position track, so body
  // stays where Show left it.
  EXPECT_EQ(body.LocalScale(), Vec3(3));
  EXPECT_EQ(body.LocalPosition(), Vec3(2, 2, 0));
  EXPECT_FALSE(body.ActiveInHierarchy());
}

TEST_F(AnimationTest, EventsFireOncePerLapEvenWhenAFrameSpansSeveralLaps) {
  graph->Add("Idle", 0.125f).Loop().EventAtEnd("Mark", 2).Event(0, "Mark", 1);
  const Animator& animator = AddAnimator();
  // 0.3 / 0.125 is 2.4 laps: three starts and two ends, reported in order of time.
  engine.Step(0.3f);
  EXPECT_THAT(marks, ElementsAre(1, 2, 1, 2, 1));
  EXPECT_NEAR(animator.NormalizedTime(), 2.4f, 1e-4f);
}

TEST_F(AnimationTest, ResumingSkipsEarlierEventsButNeverTheLast) {
  graph->Add("Work", 1).Event(0.25f, "Mark", 1).Event(0.75f, "Mark", 2).EventAtEnd("Mark", 3);
  Animator& animator = AddAnimator();
  animator.Play("Work", 0.5f);
  Run(2);
  // A start past the end still reports the end event, which gives the second 3.
  animator.Play("Work", 1.2f);
  Run(2);
  EXPECT_THAT(marks, ElementsAre(2, 3, 3));
}

TEST_F(AnimationTest, AHandlerCanRestartTheStateOrDeactivateTheModel) {
  graph->Add("Play", 0.5f).EventAtEnd("End").EventAtEnd("Mark");
  Animator& animator = AddAnimator();
  int cycles = 0;
  // Two calls restart the state and the third deactivates the model. Either way the Mark event due
  // at the same moment is dropped.
  animator.On("End", model, [&](int) { ++cycles < 3 ? animator.Play("Play") : model.SetActive(false); });
  Run(5);
  EXPECT_EQ(cycles, 3);
  EXPECT_THAT(marks, ElementsAre());
}

TEST_F(AnimationTest, TheLastTriggerWinsAndLeftoversFadeBackToRest) {
  graph->Add("Idle", 1, {.fade = 0.5f}).Loop();
  graph->Add("Walk", 1, {.fade = 0}).Loop().Move("body", {{0, {4, 0, 0}}}).Show("hip", {{0, false}});
  graph->Add("Touch", 0.25f, {.next = "Idle"});
  Animator& animator = AddAnimator();

  animator.SetTrigger("Idle");
  animator.SetTrigger("Walk");
  animator.SetTrigger("Touch");
  // With Touch withdrawn, the trigger set before it, Walk, wins.
  animator.ResetTrigger("Touch");
  Run(0.25f);
  // Triggering the state already playing does not restart it.
  animator.SetTrigger("Walk");
  Run(0.25f);
  EXPECT_EQ(animator.Current(), "Walk");
  EXPECT_EQ(animator.NormalizedTime(), 0.5f);
  EXPECT_FALSE(body.ActiveInHierarchy());

  animator.SetTrigger("Idle");
  Run(0.25f);
  // Half of Idle's 0.5-second fade is over, so x is halfway from 4 to 0.
  EXPECT_EQ(body.LocalPosition(), Vec3(2, 1, 0));
  EXPECT_TRUE(body.ActiveInHierarchy());
  Run(0.25f);
  EXPECT_EQ(body.LocalPosition(), Vec3(0, 1, 0));

  animator.SetTrigger("Walk");
  animator.Play("Touch");
  Run(1);
  EXPECT_EQ(animator.Current(), "Idle") << "a direct play drops the trigger, and leads on to its next state";

  animator.Play("Walk");
  // Reactivating returns to the first state with the rest pose, without a fade.
  model.SetActive(false);
  model.SetActive(true);
  Run(0.125f);
  EXPECT_EQ(animator.Current(), "Idle");
  EXPECT_EQ(body.LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(AnimationTest, ATargetMayBeDestroyedWhileItIsAnimated) {
  graph->Add("Idle", 1).Loop().Turn("body", {{0, {0, 90, 0}}}).Show("body", {{0, true}}).EventAtEnd("Mark");
  AddAnimator();
  Run(0.25f);
  // The tracks lose their target in mid-lap, but the lap must still end and report Mark with its
  // default of 0.
  body.Destroy();
  Run(1);
  EXPECT_THAT(marks, ElementsAre(0));
}

}  // namespace
}  // namespace pluvenna
