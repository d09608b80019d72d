/*
 * Pins down when the engine calls components, routines and callbacks, and how long nodes live.
 * Recorders write words into the fixture's journal while Run steps the engine, and Taken hands
 * over the words and empties the journal, so that a test can check one stretch at a time.
 * Destroying a node only marks it; it goes at the end of the next frame, which is why tests step
 * once before they look for its absence.
 */
#include <gmock/gmock.h>

#include "engine/scene/engine.h"
#include "engine/scene/single.h"

namespace pluvenna {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  explicit Recorder(Journal& journal) : journal(journal) {}

  std::string label;

  Routine Count(float pause) {
    for (int i = 0;; ++i) {
      Note(std::to_string(i));
      co_await Seconds(pause);
    }
  }

  Routine HideSelf() {
    // Switching off ends the routine for good, although the node is switched on again at once. The
    // code still runs on to the next co_await, but is not resumed from there.
    GetNode().SetActive(false);
    Note("hidden");
    GetNode().SetActive(true);
    co_await NextFrame();
    Note("resumed");
  }

  Routine Nest() {
    // The outer routine goes on as soon as the inner one ends, in the same frame.
    co_await Inner();
    Note("outer");
  }

  Routine Inner() {
    co_await NextFrame();
    Note("routine");
    co_await EndOfFrame();
    Note("end of frame");
  }

 protected:
  void Note(const std::string& event) { journal.push_back(label + event); }

 private:
  Journal& journal;
};

// Covers the calls that mark a component's life, and none of those that come with a frame.
class LifeRecorder : public Recorder {
  using Recorder::Recorder;
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class StepRecorder : public Recorder {
  using Recorder::Recorder;
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("physics"); }
  void Update() override { Note("update"); }
  void Animate() override { Note("animate"); }
  void LateUpdate() override { Note("late"); }
};

class SceneTest : public testing::Test {
 protected:
  void Run(int frames, float seconds = 0.1f) {
    while (frames-- > 0) engine.Step(seconds);
  }

  Journal Taken() { return std::exchange(journal, {}); }

  // Declared before the engine and so destroyed after it, because recorders in the scene hold a
  // reference to the journal and may still write while they are torn down.
  Journal journal;
  Engine engine;
  Node& node = engine.Scene().AddChild("subject");
};

TEST_F(SceneTest, AFrameRunsInThePromisedOrder) {
  auto& recorder = node.Add<StepRecorder>(journal);
  engine.frameBegan.Subscribe(node, [&] { journal.push_back("input"); });
  engine.drawing.Subscribe(node, [&] { journal.push_back("draw"); });
  recorder.StartRoutine(recorder.Nest());
  Run(1, 0.05f);
  // Two physics steps fit into 0.05 s. The routine had already run to its first wait when it was
  // started, so its first word falls into this frame, between update and animate.
  EXPECT_THAT(Taken(), ElementsAre("input", "start", "physics", "physics", "update", "routine", "animate",
                                   "late", "draw", "end of frame", "outer"));

  Run(1, 60);
  // A step of 60 s is cut to a third of a second, so a long stall cannot make the scene leap.
  EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
  Taken();
  engine.SetPaused(true);
  Run(1);
  EXPECT_THAT(Taken(), ElementsAre("input", "draw"));
}

TEST_F(SceneTest, APrefabWakesWholeAndIsDestroyedAtTheEndOfTheFrame) {
  // Nothing wakes until the builder returns. That is why labels set after Add still appear in the
  // first entries, and why the child switched off in time never wakes.
  const Handle<Node> copy = &node.Instantiate([&](Node& root) {
    root.Add<LifeRecorder>(journal).label = "a ";
    root.AddChild().Add<LifeRecorder>(journal).label = "b ";
    root.AddChild().SetActive(false);
    root.Children().back()->Add<LifeRecorder>(journal).label = "never ";
  });
  EXPECT_THAT(Taken(), ElementsAre("a awake", "b awake", "a enable", "b enable"));

  const Handle<Component> part = copy->Children()[0]->Get<Recorder>();
  copy->Children()[0]->Destroy();
  copy->Destroy();
  copy->Destroy();
  // Handles stay valid until the frame ends. Destroying the copy twice, or its child beforehand,
  // must not repeat an entry.
  EXPECT_TRUE(copy && part);
  Run(1);
  EXPECT_FALSE(copy || part);
  EXPECT_THAT(Taken(), ElementsAre("b disable", "b destroy", "a disable", "a destroy"));
}

TEST_F(SceneTest, RoutinesStopWithTheirObjectButDelayedCallsOnlyWithItsEnd) {
  auto& recorder = node.Add<Recorder>(journal);
  const Task counting = recorder.StartRoutine(recorder.Count(0.2f));
  recorder.Invoke(0.5f, [&] { journal.push_back("called"); });
  recorder.Invoke(2, [&] { journal.push_back("too late"); });
  Run(2);
  EXPECT_THAT(Taken(), ElementsAre("0", "1"));

  node.SetActive(false);
  EXPECT_FALSE(counting.Running());
  // On an inactive node a routine does not even run to its first wait, so no further "0" appears.
  EXPECT_FALSE(recorder.StartRoutine(recorder.Count(0)).Running());
  Run(5);
  node.Destroy();
  // The first delayed call came at 0.5 s although the node was inactive. The second was due at 2
  // s, but the node was destroyed at 0.7 s.
  Run(30);
  EXPECT_THAT(Taken(), ElementsAre("called"));
}

TEST_F(SceneTest, ARoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
  auto& recorder = node.Add<Recorder>(journal);
  recorder.StartRoutine(recorder.HideSelf());
  Run(3);
  EXPECT_THAT(Taken(), ElementsAre("hidden"));
}

TEST_F(SceneTest, CallbacksAreDroppedWithTheirOwnerAndChangesWaitForTheNextBroadcast) {
  Node& other = engine.Scene().AddChild();
  Signal<int> signal;
  signal.Subscribe(node, [&](int n) {
    journal.push_back("first " + std::to_string(n));
    // Unsubscribing during a broadcast spares the current round: the second callback still hears
    // 1, but not 2.
    signal.Unsubscribe(other);
  });
  signal.Subscribe(other, [&](int n) { journal.push_back("second " + std::to_string(n)); });
  const std::function<void(bool)> reply = Owned(node, [&](bool) { journal.push_back("reply"); });

  signal(1);
  signal(2);
  node.Destroy();
  Run(1);
  signal(3);
  reply(true);
  EXPECT_THAT(Taken(), ElementsAre("first 1", "second 1", "first 2"));
}

TEST_F(SceneTest, ANodeKeepsItsPlaceInTheWorldWhenItChangesParent) {
  node.SetLocalPosition({1, 2, 3}).SetLocalRotation(Euler(0, 90, 0)).SetLocalScale(2);
  Node& child = node.AddChild("child", {0, 0, 1});
  // The child's offset of 1 along z is doubled and then turned onto x, which gives (1 + 2, 2, 3).
  EXPECT_LT(glm::distance(child.Position(), Vec3(3, 2, 3)), 1e-5f);

  child.SetParent(engine.Scene());
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 2, 3)), 1e-5f);
  EXPECT_LT(glm::distance(child.Forward(), kRight), 1e-5f);
  EXPECT_NEAR(child.LocalScale().y, 2, 1e-5f);
}

class Keeper : public Component, public Single<Keeper> {
  void Awake() override {
    // Only the first keeper gets the claim and moves out of the scene's reach; a later one must
    // not be kept as well.
    if (ClaimInstance()) GetNode().KeepAcrossScenes();
  }
};

Routine BuildSlowScene(Node& root) {
  root.AddChild("keeper").Add<Keeper>();
  co_await NextFrame();
  root.AddChild("scenery");
}

TEST_F(SceneTest, LoadingReplacesTheSceneButNotWhatSurvivesIt) {
  engine.scenes = {BuildSlowScene};
  // The handle can tell when the node is gone, while the fixture's reference must not be used
  // after the scene is replaced.
  const Handle<Node> old = &node;
  engine.LoadSceneAsync(0);
  Run(1);
  // The builder is still waiting here. Its keeper exists but sleeps, and the old scene stays until
  // the new one is complete.
  EXPECT_TRUE(engine.LoadingScene() && old && !Keeper::Instance);
  Run(1);
  EXPECT_FALSE(engine.LoadingScene() || old);

  const Handle<Keeper> first = Keeper::Instance;
  ASSERT_TRUE(first);
  engine.LoadScene(0);
  Run(1);
  EXPECT_EQ(Keeper::Instance, first.Get());
  // The kept node is no longer under the scene, and the keeper that came with the second load is
  // gone.
  EXPECT_EQ(engine.Scene().Find("keeper"), nullptr);
}

}  // namespace
}  // namespace pluvenna
