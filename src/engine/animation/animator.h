// The animation state machine. Each state is a clip, and the trigger of the same name leads to it from
// any other state. Whatever the current state does not animate returns to the rest pose.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"

namespace pluvenna {

struct StateOptions {
  // Seconds of the cross-fade into the state.
  float fade = 0.15f;
  // The state that follows when the clip is over. Without one, the last pose holds.
  std::string next;
};

// The states of an animator. It is written once and then shared by every animator that uses it.
class AnimatorController {
 public:
  struct State {
    Clip clip;
    StateOptions options;
  };

  // Adds a state and returns its clip for the tracks to be written. The first is the entry state.
  Clip& Add(std::string name, float length, StateOptions options = {});
  Clip& Add(Clip clip, StateOptions options = {});

  const State* Find(std::string_view name) const;
  const std::deque<State>& States() const { return states; }

 private:
  std::deque<State> states;
};

// Starts in the entry state, and starts there again whenever its node is reactivated.
class Animator : public ClipPlayer {
 public:
  explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

  void SetController(std::shared_ptr<const AnimatorController> next);
  bool HasState(std::string_view name) const;

  // Enters the state now, from `normalizedTime`, even if it is the current one, and drops any pending
  // trigger. An unknown name is logged.
  void Play(std::string_view state, float normalizedTime = 0);

  // Triggers act in this frame's animation step, where the one set last wins. The trigger of a state
  // that is still playing leaves it undisturbed.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);

 protected:
  void OnDisable() override;
  void Animate() override;

 private:
  using State = AnimatorController::State;

  const State* Require(std::string_view name) const;
  void Enter(const State& next, float normalizedTime);
  void LeaveStates();

  std::shared_ptr<const AnimatorController> controller;
  const State* current = nullptr;
  std::vector<const State*> triggers;
};

}  // namespace pluvenna
