// Tells a tap on something in the world from the start of a camera drag. The tapped thing owns it.
//
// A press becomes a tap on its release or after a moment, whichever comes first, unless the finger has
// darted away by then.
#pragma once

#include <functional>

#include "base/math.h"
#include "engine/scene/component.h"

namespace pluvenna {

class TapDetector {
 public:
  TapDetector(Component& owner, std::function<void()> tap) : owner(owner), tap(std::move(tap)) {}

  // Whether the present press is on the interface, or comes during the pause in world taps.
  static bool PressIsHeldOff();

  void Press();
  void Drag();
  void Release();
  void Cancel() { touchDownRoutine.Stop(); }

 private:
  Routine TapAfterDelay();

  Component& owner;
  std::function<void()> tap;
  Task touchDownRoutine;
  Vec2 touchDownPrePos{};
};

}  // namespace pluvenna
