/*
 * Turns pointer events into signals, updating `down` first so that listeners read the new state.
 */
#include "engine/ui/button.h"

namespace pluvenna {

void Button::OnPointerDown() {
  down = true;
  pressed();
}

void Button::OnPointerDrag() { dragged(); }

void Button::OnPointerUp() {
  down = false;
  released();
}

void Button::OnPointerClick() { clicked(); }

}  // namespace pluvenna
