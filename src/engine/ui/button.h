// Announces presses on the graphics of its node and of those below it. A disabled button swallows them.
#pragma once

#include "base/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace pluvenna {

class Button : public Component, public PointerHandler {
 public:
  Signal<> clicked;
  Signal<> pressed;
  Signal<> dragged;
  Signal<> released;

  // A finger is on it now.
  bool Down() const { return down; }

  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void OnPointerClick() override;

 protected:
  void OnDisable() override { down = false; }

 private:
  bool down = false;
};

}  // namespace pluvenna
