/*
 * Decides once per animation step which state should play, then advances its clip through the
 * inherited player. SetTrigger only queues a state; Animate empties the queue, and without a
 * trigger it enters the first state or follows a finished state's `next`. Unknown names end in
 * Require, which logs them and leaves the current state running.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace pluvenna {

Clip& AnimatorController::Add(std::string name, float length, StateOptions options) {
  return Add(Clip(std::move(name), length), std::move(options));
}

Clip& AnimatorController::Add(Clip clip, StateOptions options) {
  states.push_back({std::move(clip), std::move(options)});
  return states.back().clip;
}

const AnimatorController::State* AnimatorController::Find(std::string_view name) const {
  const auto found = std::find_if(states.begin(), states.end(),
                                  [name](const State& state) { return state.clip.name == name; });
  return found == states.end() ? nullptr : &*found;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : ClipPlayer(Leftovers::Rest), controller(std::move(controller)) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> next) {
  // Has to come before the assignment, which may free the old controller: halting still applies
  // the old clip's custom tracks, and `current` and the triggers point into its states.
  LeaveStates();
  controller = std::move(next);
}

bool Animator::HasState(std::string_view name) const { return controller && controller->Find(name); }

void Animator::Play(std::string_view state, float normalizedTime) {
  triggers.clear();
  if (const State* next = Require(state)) Enter(*next, normalizedTime);
}

void Animator::SetTrigger(std::string_view trigger) {
  // Removing an earlier entry moves a repeated trigger to the back: setting A, B, A leaves B, A,
  // and Animate picks A.
  ResetTrigger(trigger);
  if (const State* next = Require(trigger)) triggers.push_back(next);
}

void Animator::ResetTrigger(std::string_view trigger) {
  std::erase_if(triggers, [trigger](const State* state) { return state->clip.name == trigger; });
}

void Animator::OnDisable() { LeaveStates(); }

void Animator::Animate() {
  if (!controller || controller->States().empty()) return;

  if (!triggers.empty()) {
    const State* next = triggers.back();
    triggers.clear();
    // A state that has finished is entered again by its own trigger.
    if (next != current || !IsPlaying()) Enter(*next, 0);
  } else if (!current) {
    Enter(controller->States().front(), 0);
  } else if (!IsPlaying() && !current->options.next.empty()) {
    if (const State* next = Require(current->options.next)) Enter(*next, 0);
  }
  Advance(Time::Delta());
}

const Animator::State* Animator::Require(std::string_view name) const {
  const State* state = controller ? controller->Find(name) : nullptr;
  if (!state) LogWarning("\"{}\" has no animator state \"{}\"", GetNode().name, name);
  return state;
}

void Animator::Enter(const State& next, float normalizedTime) {
  // A first state has no pose to fade from, and a cycle that starts over must not drag.
  const bool cuts = !current || (current == &next && !IsPlaying());
  // Set before Begin, which runs custom tracks: if one of them calls Play, the state it enters
  // must not be overwritten here afterwards.
  current = &next;
  Begin(next.clip, normalizedTime, cuts ? 0 : next.options.fade);
}

void Animator::LeaveStates() {
  Halt();
  current = nullptr;
  triggers.clear();
}

}  // namespace pluvenna
