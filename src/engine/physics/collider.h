// Shapes that rays, points and other shapes can hit. Nothing here moves a node: the game has no dynamics.
// A shape is given in its node's space, and counts while it is enabled on an active node.
#pragma once

#include <optional>
#include <vector>

#include "base/math.h"
#include "base/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/roster.h"

namespace pluvenna {

class Collider : public Rostered<Collider>, public PointerHandler {
 public:
  // How far along the ray it enters the shape. A ray that starts inside does not hit.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;
  // The point of the shape nearest to a world point; the point itself when it is inside.
  virtual Vec3 ClosestPoint(Vec3 point) const = 0;
  virtual Vec3 WorldCenter() const = 0;

  bool Contains(Vec3 point) const;
  bool Overlaps(const Collider& other) const;

  // A pair of colliders raises trigger events when at least one of them is a trigger volume.
  bool isTrigger = false;
  // Raised in the physics step with the other collider. Only colliders with a subscriber are tested.
  Signal<Collider&> triggerEntered;
  Signal<Collider&> triggerExited;

  // The pointer went down on this collider; it is still held, once a frame; it came up again, anywhere.
  Signal<> pointerPressed;
  Signal<> pointerDragged;
  Signal<> pointerReleased;
  // It came up on this collider too.
  Signal<> pointerClicked;

  // A collider that nobody listens to lets the pointer through.
  bool WantsPointer() const {
    return !pointerPressed.Empty() || !pointerReleased.Empty() || !pointerClicked.Empty();
  }
  void OnPointerDown() override { pointerPressed(); }
  void OnPointerDrag() override { pointerDragged(); }
  void OnPointerUp() override { pointerReleased(); }
  void OnPointerClick() override { pointerClicked(); }

 private:
  void Simulate() override;
  void OnDisable() override;

  std::vector<Handle<Collider>> touching;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius(radius), center(center) {}

  std::optional<float> Intersect(const Ray& ray) const override;
  Vec3 ClosestPoint(Vec3 point) const override;
  Vec3 WorldCenter() const override;

  // Grows with the largest of the node's three scales.
  float radius;
  Vec3 center;

 private:
  float WorldRadius() const;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : size(size), center(center) {}

  std::optional<float> Intersect(const Ray& ray) const override;
  Vec3 ClosestPoint(Vec3 point) const override;
  Vec3 WorldCenter() const override;

  Vec3 size;
  Vec3 center;
};

}  // namespace pluvenna
