// A piece of behaviour on a Node, which owns it. Made with Node::Add.
//
// Life cycle: Awake, the first time its node is active; OnEnable; Start, before its first step; the steps,
// every frame; OnDisable; OnDestroy, if it ever woke. Where many components become active together, all
// of them wake before any is enabled. A step that a component does not override costs nothing.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "base/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/task.h"

namespace pluvenna {

class Node;

// The parts of a frame in which components are stepped, in order.
enum class Phase { FixedUpdate, Simulate, Update, Animate, LateUpdate };
inline constexpr int kPhaseCount = 5;

class Component : public Tracked {
 public:
  Component();
  virtual ~Component();

  // Not yet available inside the constructor.
  Node& GetNode() const { return *node; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool ActiveAndEnabled() const;

  // Takes the routine's first step at once. It does not start on an inactive node, and it stops when the
  // node is deactivated, even from within its own step.
  Task StartRoutine(Routine routine);
  void StopAllRoutines();

  // Calls back after `seconds`, at the earliest in the next frame. The call survives deactivation and ends
  // with this component.
  Task Invoke(float seconds, std::function<void()> call);
  template <class Self>
  Task Invoke(float seconds, void (Self::*method)()) {
    return Invoke(seconds, [self = static_cast<Self*>(this), method] { (self->*method)(); });
  }
  void CancelInvokes();

  // Removes this component, not its node, at the end of the frame.
  void DestroyComponent();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Engine;
  friend class Node;
  friend class PhaseLists;

  // Override these freely. The defaults take the component off the list, so they are not for calling.
  virtual void FixedUpdate() { OptOut(Phase::FixedUpdate); }
  // The engine's own work in a physics step, after every FixedUpdate.
  virtual void Simulate() { OptOut(Phase::Simulate); }
  virtual void Update() { OptOut(Phase::Update); }
  // Animation and particles, after the routines.
  virtual void Animate() { OptOut(Phase::Animate); }
  virtual void LateUpdate() { OptOut(Phase::LateUpdate); }

  void OptOut(Phase phase);
  void Wake();
  void SyncEnabled();
  void Retire();

  // Owns scheduled work in the component's stead; dropping it ends all of that work at once.
  struct Lease : Tracked {};

  static constexpr int kUnlisted = -1;
  static constexpr int kOptedOut = -2;

  Node* node = nullptr;
  std::unique_ptr<Lease> routines;
  std::unique_ptr<Lease> delayedCalls;
  std::array<int, kPhaseCount> listSlots;
  bool enabled = true;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool retired = false;
};

}  // namespace pluvenna
