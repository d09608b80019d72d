// The rectangle of an interface node, tied to its parent's rectangle by anchors. +y is up.
//
// The node's local position is the anchored position: the offset of the pivot from its anchor. So whatever
// moves, turns or scales a node, such as an animation clip, does the same to its rectangle. A node's world
// position means nothing on a canvas; use CanvasPosition. A node without a rectangle shares its parent's.
#pragma once

#include "base/math.h"
#include "engine/scene/node.h"

namespace pluvenna {

class RectTransform : public Component {
 public:
  // Fractions of the parent's rectangle. On an axis where they differ, this one stretches with its parent.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  // The point of this rectangle that is positioned, and about which it turns and scales.
  Vec2 pivot{0.5f};
  // The size, less the distance between the anchors.
  Vec2 sizeDelta{};

  // The node's rectangle, which is added if it has none.
  static RectTransform& Of(Node& node);

  Vec2 AnchoredPosition() const { return GetNode().LocalPosition(); }
  void SetAnchoredPosition(Vec2 position) { GetNode().SetLocalPosition({position, 0}); }

  // These are laid out afresh on every call.
  Vec2 Size() const;
  Rect CanvasBounds() const;

  // The pivot in canvas units from the lower left, which is how touches and projections are given.
  Vec2 CanvasPosition() const;
  void SetCanvasPosition(Vec2 point);

  // A canvas point as an offset from this rectangle's pivot.
  Vec2 CanvasToLocal(Vec2 point) const;

  Vec2 AnchorPoint(const Rect& parent) const;
  Rect LocalRect(const Rect& parent) const;
};

}  // namespace pluvenna
