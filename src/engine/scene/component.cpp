/*
 * Turns a component's flags and its node's activation into life cycle hooks and a place on the
 * phase lists. Wake acts once, SyncEnabled follows each later change, and Retire ends it for good.
 * Routines and delayed calls hang on separate leases, so that one kind can be ended without the
 * other.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/engine.h"

namespace pluvenna {

Component::Component() { listSlots.fill(kUnlisted); }
Component::~Component() = default;

void Component::SetEnabled(bool value) {
  enabled = value;
  SyncEnabled();
}

bool Component::ActiveAndEnabled() const { return enabled && !retired && node->ActiveInHierarchy(); }

Task Component::StartRoutine(Routine routine) {
  if (retired || !node->ActiveInHierarchy()) {
    Log("A routine was not started, because \"{}\" is inactive.", node->name);
    return {};
  }
  if (!routines) routines = std::make_unique<Lease>();
  return Engine::Instance->scheduler.Start(*routines, std::move(routine));
}

void Component::StopAllRoutines() { routines.reset(); }

Task Component::Invoke(float seconds, std::function<void()> call) {
  if (!delayedCalls) delayedCalls = std::make_unique<Lease>();
  return Engine::Instance->scheduler.Delay(*delayedCalls, seconds, std::move(call));
}

void Component::CancelInvokes() { delayedCalls.reset(); }

void Component::DestroyComponent() { Engine::Instance->doomedComponents.emplace_back(this); }

void Component::OptOut(Phase phase) { Engine::Instance->phases.OptOut(*this, phase); }

void Component::Wake() {
  if (awake || retired || !node->ActiveInHierarchy()) return;
  awake = true;
  Awake();
}

// Hooks may change the activation again, so this compares states instead of trusting its caller.
void Component::SyncEnabled() {
  const bool shouldRun = awake && ActiveAndEnabled();
  if (running == shouldRun) return;
  // Set before the hooks run, so a hook that calls SetEnabled compares against the new state and
  // does not trigger itself again.
  running = shouldRun;
  if (running) {
    Engine::Instance->phases.Add(*this);
    OnEnable();
  } else {
    Engine::Instance->phases.Remove(*this);
    OnDisable();
  }
}

void Component::Retire() {
  // The flag makes ActiveAndEnabled false, so SyncEnabled runs OnDisable ahead of OnDestroy. A
  // second call does nothing.
  if (std::exchange(retired, true)) return;
  SyncEnabled();
  if (awake) OnDestroy();
  StopAllRoutines();
  CancelInvokes();
}

}  // namespace pluvenna
