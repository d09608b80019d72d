// Where an interface node stands on the canvas, and what it inherits from the nodes above it.
//
// Nothing here is stored: a placement is worked out when something is drawn, pressed or asked about. So
// it is never stale, and an interface that nobody looks at costs nothing.
#pragma once

#include <functional>

#include "base/math.h"
#include "engine/input/screen.h"
#include "engine/scene/node.h"

namespace pluvenna {

class Graphic;

// The default is that of a canvas: the whole screen, with the origin at its centre.
struct Placement {
  Vec2 ToCanvas(Vec2 local) const { return origin + axes * local; }
  Vec2 ToLocal(Vec2 point) const { return glm::inverse(axes) * (point - origin); }

  // The box around `rect`, in canvas units.
  Rect CanvasBounds() const;

  // Whether the canvas point lies on the unclipped part of `rect`.
  bool Covers(Vec2 point) const;

  Rect rect{-kCanvasSize / 2.0f, kCanvasSize / 2.0f};  // In the node's own space.
  Vec2 origin = kCanvasSize / 2.0f;
  glm::mat2 axes{1};
  Rect clip{{}, kCanvasSize};
  float alpha = 1;
  bool takesPresses = true;
};

// Base of the components that have a say in placement.
class LayoutElement : public Component {
 public:
  // Sizes this node or positions its children, before the node is placed.
  virtual void Arrange() {}

  // Changes the placement of this node and of everything below it.
  virtual void Restrict(Placement&) {}
};

// Lets every enabled LayoutElement of the node arrange it.
void ArrangeNode(const Node& node);

// The node need not be active.
Placement PlacementOf(const Node& node);

// Visits the graphics of every enabled canvas in painting order, except those that are inactive, faded
// out altogether or scrolled far out of sight.
void ForEachGraphic(const std::function<void(Graphic&, const Placement&)>& visit);

}  // namespace pluvenna
