/*
 * Does the arithmetic behind the chainable calls one axis at a time, so that a widget can stretch
 * across and still be fixed in height.
 */
#include "content/ui/widget.h"

namespace pluvenna {
namespace {

bool Stretched(const RectTransform& rect, int axis) { return rect.anchorMin[axis] != rect.anchorMax[axis]; }

void MoveAxis(RectTransform& rect, int axis, float offset) {
  Vec2 position = rect.AnchoredPosition();
  position[axis] = offset;
  rect.SetAnchoredPosition(position);
}

}  // namespace

void ResizeAxis(RectTransform& rect, int axis, float length) {
  if (!Stretched(rect, axis)) rect.sizeDelta[axis] = length;
}

void AnchorAxis(RectTransform& rect, int axis, float anchor, float offset) {
  if (Stretched(rect, axis)) return;
  // The pivot moves with the anchor, so the offset runs between matching points: anchor 1 with
  // offset -24 puts the far edge 24 inside the parent's.
  rect.anchorMin[axis] = rect.anchorMax[axis] = rect.pivot[axis] = anchor;
  MoveAxis(rect, axis, offset);
}

void StretchAxis(RectTransform& rect, int axis, float lowMargin, float highMargin) {
  rect.anchorMin[axis] = 0;
  rect.anchorMax[axis] = 1;
  rect.pivot[axis] = 0.5f;
  // Wide(200, 300) makes the widget 500 narrower than its parent and moves its centre by -50.
  rect.sizeDelta[axis] = -lowMargin - highMargin;
  MoveAxis(rect, axis, (lowMargin - highMargin) / 2);
}

GroupWidget Group(Node& parent, std::string name) { return Place(parent.AddChild(std::move(name))); }

GroupWidget Place(Node& node) { return GroupWidget(RectTransform::Of(node)); }

}  // namespace pluvenna
