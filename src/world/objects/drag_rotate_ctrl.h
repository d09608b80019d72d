// Turns a model about its own upright axis while the interface element that it sits on is dragged.
#pragma once

#include "base/math.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace pluvenna {

class DragRotateCtrl : public Component, public PointerHandler {
 public:
  Node* cam = nullptr;
  Node* target = nullptr;

  // With the pointer's position on the screen.
  void OnBeginDrag(Vec2 position) { posPrev = position; }
  void OnDrag(Vec2 position);

 private:
  void OnPointerDown() override;
  void OnPointerDrag() override;

  Vec2 posPrev{};
};

}  // namespace pluvenna
