/*
 * Answers where a node's rectangle lies by asking PlacementOf afresh, while AnchorPoint and
 * LocalRect supply the anchor arithmetic that placement itself is built on.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/placement.h"

namespace pluvenna {

RectTransform& RectTransform::Of(Node& node) {
  RectTransform* present = node.Get<RectTransform>();
  return present ? *present : node.Add<RectTransform>();
}

Vec2 RectTransform::Size() const { return PlacementOf(GetNode()).rect.Size(); }

Rect RectTransform::CanvasBounds() const { return PlacementOf(GetNode()).CanvasBounds(); }

Vec2 RectTransform::CanvasPosition() const { return PlacementOf(GetNode()).origin; }

void RectTransform::SetCanvasPosition(Vec2 point) {
  // The node must have a parent, since its position is relative to the parent's rectangle.
  const Placement parent = PlacementOf(*GetNode().Parent());
  // A parent scaled flat has no inverse, so the node stays where it is.
  if (glm::determinant(parent.axes) == 0) return;
  SetAnchoredPosition(parent.ToLocal(point) - AnchorPoint(parent.rect));
}

Vec2 RectTransform::CanvasToLocal(Vec2 point) const { return PlacementOf(GetNode()).ToLocal(point); }

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
  return parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

Rect RectTransform::LocalRect(const Rect& parent) const {
  // Anchors at 0 and 1 in a parent 300 wide, with a sizeDelta of -20, give 280; a pivot of 0.5
  // then puts the edges at -140 and 140.
  const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
  return {-size * pivot, size * (1.0f - pivot)};
}

}  // namespace pluvenna
