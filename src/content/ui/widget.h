// What the kit's functions return: a short-lived reference to the thing just built, with chainable calls
// that place it.
//
//   row.title = Label(card, style::kHeading.Left()).Wide(200, 300).High(52).AtTop(24);
//
// It converts to its node, so it can be the next thing's parent, and to the pointers that controllers hold.
// Margins count inwards from the parent's edges; offsets count right and up.
#pragma once

#include <concepts>
#include <string>

#include "base/color.h"
#include "engine/ui/rect_transform.h"

namespace pluvenna {

struct Margins {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// The calls below do their work through these, which leave an axis alone once it is stretched.
void ResizeAxis(RectTransform& rect, int axis, float length);
void AnchorAxis(RectTransform& rect, int axis, float anchor, float offset);
void StretchAxis(RectTransform& rect, int axis, float lowMargin, float highMargin);

template <class Self>
class Placeable {
 public:
  explicit Placeable(Node& node) : rect(&RectTransform::Of(node)) {}

  Node& GetNode() const { return rect->GetNode(); }
  operator Node&() const { return GetNode(); }
  operator Node*() const { return &GetNode(); }
  operator RectTransform*() const { return rect; }

  Self Named(std::string name) const {
    GetNode().name = std::move(name);
    return Me();
  }
  Self Hidden() const {
    GetNode().SetActive(false);
    return Me();
  }
  // Anticlockwise.
  Self Tilted(float degrees) const {
    GetNode().SetLocalRotation(Euler(0, 0, degrees));
    return Me();
  }

  Self Sized(Vec2 size) const {
    ResizeAxis(*rect, 0, size.x);
    return High(size.y);
  }
  Self High(float height) const {
    ResizeAxis(*rect, 1, height);
    return Me();
  }

  // Stretches with the parent: across, up and down, or both.
  Self Wide(float left, float right) const {
    StretchAxis(*rect, 0, left, right);
    return Me();
  }
  Self Wide(float margin = 0) const { return Wide(margin, margin); }
  Self Tall(float top, float bottom) const {
    StretchAxis(*rect, 1, bottom, top);
    return Me();
  }
  Self Filling(Margins margins) const {
    return Wide(margins.left, margins.right).Tall(margins.top, margins.bottom);
  }
  Self Filling(float margin = 0) const { return Wide(margin).Tall(margin, margin); }

  // Puts this point of the widget, as fractions from its lower left, on the same point of the parent.
  Self At(Vec2 anchor, Vec2 offset) const {
    for (const int axis : {0, 1}) AnchorAxis(*rect, axis, anchor[axis], offset[axis]);
    return Me();
  }
  Self Centered(Vec2 offset = {}) const { return At({0.5f, 0.5f}, offset); }
  Self AtTop(float margin, float x = 0) const { return At({0.5f, 1}, {x, -margin}); }
  Self AtBottom(float margin, float x = 0) const { return At({0.5f, 0}, {x, margin}); }
  Self AtLeft(float margin, float y = 0) const { return At({0, 0.5f}, {margin, y}); }
  Self AtRight(float margin, float y = 0) const { return At({1, 0.5f}, {-margin, y}); }
  Self AtTopLeft(float left, float top) const { return At({0, 1}, {left, -top}); }
  Self AtTopRight(float right, float top) const { return At({1, 1}, {-right, -top}); }
  Self AtBottomLeft(float left, float bottom) const { return At({0, 0}, {left, bottom}); }
  Self AtBottomRight(float right, float bottom) const { return At({1, 0}, {-right, bottom}); }

  RectTransform* rect;

 protected:
  const Self& Me() const { return static_cast<const Self&>(*this); }
};

// A widget with one component that matters, which may sit on a node below the one that is placed.
template <class T>
class Widget : public Placeable<Widget<T>> {
 public:
  Widget(Node& node, T& component) : Placeable<Widget>(node), component(&component) {}
  explicit Widget(T& component) : Widget(component.GetNode(), component) {}

  T* Get() const { return component; }
  T* operator->() const { return component; }
  template <class Base>
  requires std::derived_from<T, Base>
  operator Base*() const { return component; }

  // For images and labels.
  Widget Tinted(Color color) const {
    component->color = color;
    return *this;
  }
  Widget CatchingPresses() const {
    component->raycastTarget = true;
    return *this;
  }

 private:
  T* component;
};

using GroupWidget = Widget<RectTransform>;

// An empty rectangle to put things in. Like every widget, it starts at the parent's centre.
GroupWidget Group(Node& parent, std::string name = {});

// A node that exists already, such as the root of a prefab.
GroupWidget Place(Node& node);

}  // namespace pluvenna
