// Owns the scene tree and runs it one frame at a time. One exists at a time, on the main thread.
// It knows no window and no clock: whoever owns it says how long each frame was.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/phase_lists.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/ui/pointer.h"

namespace pluvenna {

// Builds a scene under `root`, waiting a frame between its longer stages. Nothing in it wakes until it is
// complete and has replaced the scene before it.
using SceneBuilder = Routine (*)(Node& root);

class Engine {
 public:
  static inline Engine* Instance = nullptr;

  // The scenes that can be loaded, by index.
  std::vector<SceneBuilder> scenes;

  // Settings for whoever drives the frames.
  int targetFrameRate = 60;
  bool runInBackground = false;

  // Completions arrive and input is posted here, ahead of everything else in the frame.
  Signal<> frameBegan;
  // The scene is ready to be drawn.
  Signal<> drawing;

  Engine();
  ~Engine();

  // One frame: frameBegan; input; Start; physics steps; Update; delayed calls and routines; Animate;
  // LateUpdate; drawing; end-of-frame routines; destruction; a stage of the scene being loaded.
  void Step(float seconds);

  // The root of the present scene, and the root of what survives a change of scene.
  Node& Scene() const { return *scene; }
  Node& Persistent() const { return *persistent; }

  // Builds the scene over the coming frames, then replaces the present one with it.
  void LoadSceneAsync(int index);
  bool LoadingScene() const { return nextScene != nullptr; }

  // Replaces the scene at once. Not for use during a frame.
  void LoadScene(int index);

  // The first T, active or not; on a node of that name, if one is given.
  template <class T>
  T* FindComponent(std::string_view nodeName = {}) const {
    for (const Node* root : {scene.get(), persistent.get()}) {
      for (T* match : root->GetAllInChildren<T>()) {
        if (nodeName.empty() || match->GetNode().name == nodeName) return match;
      }
    }
    return nullptr;
  }

  // Tells the active components of a change. While paused, time stands still and no component is stepped:
  // a frame is only its completions, its input and its drawing, for whatever covers the game.
  void SetPaused(bool value);
  bool Paused() const { return paused; }

  // Asks whoever drives the frames to stop; they then call AnnounceQuit.
  void RequestQuit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }
  void AnnounceQuit();

 private:
  friend class Component;
  friend class Node;

  void StepPhysics();
  void ContinueLoading();
  void DestroyDoomed();
  void Dismantle(Node& node);
  std::vector<Component*> ActiveComponents() const;

  Scheduler scheduler;
  PhaseLists phases;
  PointerDispatcher pointer;
  std::unique_ptr<Node> persistent = std::make_unique<Node>("Persistent");
  std::unique_ptr<Node> scene = std::make_unique<Node>("Scene");
  std::unique_ptr<Node> nextScene;
  Routine sceneBuild;
  std::vector<Handle<Node>> doomedNodes;
  std::vector<Handle<Component>> doomedComponents;
  double physicsTime = 0;
  bool paused = false;
  bool quitRequested = false;
};

}  // namespace pluvenna
