// Small components that each try out one thing in a test scene.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "core/slime/slime_anim.h"
#include "engine/scene/component.h"
#include "shell/fade_in_out.h"

namespace pluvenna {

class Animator;
class Text;

// Fires a slime's animation triggers.
class AnimTestCtrl : public Component {
 public:
  Animator* anim = nullptr;
  // The trigger fired last.
  std::string trigName = SLIMEANIM::IDLE;

  void Idle() { PlayAnimation(SLIMEANIM::IDLE); }
  void Walk1() { PlayAnimation(SLIMEANIM::WALK); }
  void Walk2() { PlayAnimation(SLIMEANIM::WALK2); }
  void Walk3() { PlayAnimation(SLIMEANIM::WALK_ROLL); }
  void Create() { PlayAnimation(SLIMEANIM::CREATE); }
  void Rides() { PlayAnimation(SLIMEANIM::RIDES_IDLE); }
  void Fishing();

  // Goes from one animation to another by way of the idle one.
  void PlayAnimation(const std::string& animName);
};

// Shows the frame time.
class FrameDebug : public Component {
 public:
  Text* debugText = nullptr;

 private:
  void Update() override;

  // Smoothed, in seconds.
  float deltaTime = 0;
};

// One row of a debug list.
class DebugList : public Component {
 public:
  Text* desc = nullptr;
};

// Shows the end of the log in its rows. It takes the log's one listener while it is enabled.
class LogView : public Component {
 public:
  std::vector<DebugList*> rows;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Any thread may log.
  std::mutex mutex;
  std::deque<std::string> lines;
};

// A panel that only fades.
class TestUi : public FadeInOut {};

// Logs each click on the collider of its node.
class ObjectClickCtrl : public Component {
 private:
  void Awake() override;
};

// Logs that it has started.
class CommitTest : public Component {
 private:
  void Start() override;
};

// Marks a node, and does nothing.
class DontDestroy : public Component {};

}  // namespace pluvenna
