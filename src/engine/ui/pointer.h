// Carries the finger to what it touches: a button, a scroll list, or a collider of the world.
#pragma once

#include "engine/scene/node.h"

namespace pluvenna {

class Graphic;
class ScrollList;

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
