/*
 * Drives the scene tree through the phases of a frame and manages the loading and destruction of
 * scenes. Destruction is queued during the frame and carried out near its end, after drawing; a
 * scene being loaded advances after that, so the swap happens when the phases have finished.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/input/input.h"

namespace pluvenna {

Engine::Engine() {
  if (Instance) throw std::logic_error("Only one engine can exist at a time");
  Instance = this;
  Time::delta = 0;
  Time::now = 0;
  Time::frame = 0;
  Input::Reset();
}

Engine::~Engine() {
  sceneBuild = {};
  // Both trees say farewell before either is freed, and while Instance is still set, so hooks can
  // reach the engine and the other tree.
  Dismantle(*scene);
  Dismantle(*persistent);
  nextScene.reset();
  scene.reset();
  persistent.reset();
  Instance = nullptr;
}

void Engine::Step(float seconds) {
  // The upper limit also bounds how many physics steps one long frame can cause.
  Time::delta = paused ? 0 : std::clamp(seconds, 0.0f, Time::kLongestFrame);
  Time::now += Time::delta;
  if (!paused) ++Time::frame;

  frameBegan();
  Input::BeginFrame();
  pointer.Dispatch();
  if (paused) return drawing();

  phases.StartNewcomers();
  StepPhysics();
  phases.Run(Phase::Update);
  scheduler.RunDue();
  phases.Run(Phase::Animate);
  phases.Run(Phase::LateUpdate);
  drawing();
  scheduler.RunEndOfFrame();
  DestroyDoomed();
  scheduler.Sweep();
  if (LoadingScene()) ContinueLoading();
}

void Engine::StepPhysics() {
  // Components read the fixed step from Time::delta during physics. The remainder stays in
  // physicsTime: with a step of 0.02, a first frame of 0.05 runs two steps and leaves 0.01 for the
  // next.
  const float frameDelta = std::exchange(Time::delta, Time::kPhysicsStep);
  while (physicsTime + Time::kPhysicsStep <= Time::now) {
    physicsTime += Time::kPhysicsStep;
    phases.Run(Phase::FixedUpdate);
    phases.Run(Phase::Simulate);
  }
  Time::delta = frameDelta;
}

void Engine::LoadSceneAsync(int index) {
  // An unfinished build refers to the old nextScene, so it is dropped before that node is
  // replaced.
  sceneBuild = {};
  nextScene = std::make_unique<Node>("Scene");
  nextScene->SetUnderConstruction(true);
  sceneBuild = scenes.at(index)(*nextScene);
}

void Engine::LoadScene(int index) {
  LoadSceneAsync(index);
  while (LoadingScene()) ContinueLoading();
}

void Engine::ContinueLoading() {
  sceneBuild.Step();
  if (!sceneBuild.Done()) return;
  sceneBuild = {};
  // The old scene is dismantled first, and the new one wakes only once Scene() returns it.
  Dismantle(*scene);
  scene = std::move(nextScene);
  scene->SetUnderConstruction(false);
}

// A farewell hook may doom more objects, so the lists are drained until both stay empty.
void Engine::DestroyDoomed() {
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    // Taking the list out lets hooks queue more while this loop runs. A null handle is an object
    // that is already gone.
    for (Component* component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      component->Retire();
      scheduler.Sweep();
      std::erase_if(component->node->components, [&](const auto& held) { return held.get() == component; });
    }
    for (Node* node : std::exchange(doomedNodes, {})) {
      if (!node) continue;
      Dismantle(*node);
      // Dropping the returned pointer frees the subtree. A root has no parent to leave, so it is
      // dismantled but stays.
      if (node->parent) node->Detach();
    }
  }
}

// Every component says its farewells while all of its neighbours still exist.
void Engine::Dismantle(Node& node) {
  node.SetActive(false);
  for (Component* component : node.ComponentsInTree()) component->Retire();
  scheduler.Sweep();
}

void Engine::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  for (Component* component : ActiveComponents()) component->OnApplicationPause(paused);
}

void Engine::AnnounceQuit() {
  for (Component* component : ActiveComponents()) component->OnApplicationQuit();
}

std::vector<Component*> Engine::ActiveComponents() const {
  std::vector<Component*> components = persistent->ComponentsInTree();
  scene->CollectComponents(components);
  std::erase_if(components, [](const Component* component) { return !component->running; });
  return components;
}

}  // namespace pluvenna
