// Carries the finger to what it touches: a button, a scroll list, or a collider of the world.
#pragma once

#include "engine/scene/node.h"

namespace pluvenna {

class Graphic;
class ScrollList;

// Implemented by a component that reacts to the finger. It hears of presses on the graphics or colliders
// of its own node and of those below it. Input tells where the finger is.
class PointerHandler {
 public:
  virtual void OnPointerDown() {}
  // Every later frame of the press, whether or not the finger moves.
  virtual void OnPointerDrag() {}
  // The press has ended, wherever the finger is, or a scroll list has taken it over.
  virtual void OnPointerUp() {}
  // Follows OnPointerUp when the finger was lifted over this handler.
  virtual void OnPointerClick() {}

 protected:
  ~PointerHandler() = default;
};

// The topmost graphic that catches presses at a canvas point, or null over the bare world.
Graphic* RaycastInterface(Vec2 point);

// The component that a press at the point would reach. The interface hides the world behind it.
Component* PointerHandlerAt(Vec2 point);

// Owned by the Engine, which calls Dispatch once a frame after the input has been read.
class PointerDispatcher {
 public:
  void Dispatch();

 private:
  void Press();
  void Drag();
  void Release();
  void TurnWheel();

  Handle<Component> pressed;
  Handle<ScrollList> list;
  Vec2 pressPoint{};
  bool scrolling = false;
};

}  // namespace pluvenna
