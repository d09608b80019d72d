/*
 * Finds what lies under the pointer and turns the input state into handler events and list
 * scrolling. Press settles the list and the handler for the gesture, Drag can take the gesture
 * from the handler and give it to the list, and Release ends it for both. Graphics are asked
 * first; colliders are tested only where no graphic catches the point.
 */
#include "engine/ui/pointer.h"

#include <utility>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_list.h"

namespace pluvenna {
namespace {

// A finger that travels this far along a list is scrolling it, not pressing what it landed on.
constexpr float kScrollThreshold = 22;

// A disabled handler still answers for its nodes, so that a press does not fall through to one above it.
Component* HandlerOf(const Node& node) {
  return dynamic_cast<Component*>(node.GetInParents<PointerHandler>());
}

void Tell(Component* handler, void (PointerHandler::*event)()) {
  // Tested at each event, so a handler switched off during a press hears nothing while it is off.
  if (handler && handler->ActiveAndEnabled()) (dynamic_cast<PointerHandler*>(handler)->*event)();
}

ScrollList* ListAt(Vec2 point) {
  const Graphic* hit = RaycastInterface(point);
  return hit ? hit->GetNode().GetInParents<ScrollList>() : nullptr;
}

Collider* ColliderAt(Vec2 point) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(point);
  Collider* nearest = nullptr;
  float nearestDistance = kInfinity;
  for (Collider* collider : Collider::AllEnabled()) {
    const float distance =
        collider->WantsPointer() ? collider->Intersect(ray).value_or(kInfinity) : kInfinity;
    // A collider that misses the ray or does not want the pointer counts as infinitely far, and so
    // is rejected even while `nearest` is still null.
    if (distance >= nearestDistance) continue;
    nearest = collider;
    nearestDistance = distance;
  }
  return nearest;
}

}  // namespace

Graphic* RaycastInterface(Vec2 point) {
  Graphic* top = nullptr;
  ForEachGraphic([&](Graphic& graphic, const Placement& place) {
    if (!graphic.raycastTarget || !place.takesPresses || !place.Covers(point)) return;
    // Graphics arrive in painting order, so the last match is the topmost.
    if (!graphic.opening || !PlacementOf(graphic.opening->GetNode()).Covers(point)) top = &graphic;
  });
  return top;
}

Component* PointerHandlerAt(Vec2 point) {
  const Graphic* hit = RaycastInterface(point);
  // A graphic that catches the point but has no handler gives null, not the collider behind it.
  return hit ? HandlerOf(hit->GetNode()) : ColliderAt(point);
}

void PointerDispatcher::Dispatch() {
  if (Input::Pressed()) {
    Press();
  } else if (Input::Held()) {
    Drag();
  } else if (Input::Released()) {
    Release();
  }
  if (Input::Wheel() != 0) TurnWheel();
}

void PointerDispatcher::Press() {
  pressPoint = Input::Position();
  list = ListAt(pressPoint);
  // A press on a gliding list only takes hold of it: scrolling begins at once and no handler is
  // pressed.
  scrolling = list && list->Gliding();
  if (list) list->Grab();
  Component* handler = scrolling ? nullptr : PointerHandlerAt(pressPoint);
  pressed = handler && handler->Enabled() ? handler : nullptr;
  Tell(pressed, &PointerHandler::OnPointerDown);
}

void PointerDispatcher::Drag() {
  // The distance is measured from the press, not from the last frame, so steps of 10, 10 and 5
  // along the list start scrolling at the third.
  if (list && !scrolling && std::abs(list->Along(Input::Position() - pressPoint)) > kScrollThreshold) {
    scrolling = true;
    // Clearing `pressed` here means the handler gets its OnPointerUp now and can no longer be
    // clicked on release.
    Tell(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp);
  }
  if (list && scrolling) list->Drag(Input::Delta());
  Tell(pressed, &PointerHandler::OnPointerDrag);
}

void PointerDispatcher::Release() {
  // The last stretch of a flick arrives together with the release.
  if (Input::Delta() != Vec2(0)) Drag();
  if (list) list->Release();
  const Handle<Component> handler = std::exchange(pressed, nullptr);
  // A click needs the release to land on the handler that was pressed. This is decided before
  // OnPointerUp, whose effects on the interface could otherwise change the answer.
  const bool clicked = handler && PointerHandlerAt(Input::Position()) == handler;
  Tell(handler, &PointerHandler::OnPointerUp);
  if (clicked) Tell(handler, &PointerHandler::OnPointerClick);
}

void PointerDispatcher::TurnWheel() {
  // The wheel turns the list under the pointer now, which need not be the one held by a press.
  if (ScrollList* under = ListAt(Input::Position())) under->Turn(Input::Wheel());
}

}  // namespace pluvenna
