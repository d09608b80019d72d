/*
 * Sizes and positions interface nodes by their contents whenever ArrangeNode runs. ListLayout
 * first arranges and measures the active children, then pins each one by its pivot, while
 * TextFitter sizes its own node around a label.
 */
#include "engine/ui/list_layout.h"

#include <utility>

#include "engine/ui/text.h"

namespace pluvenna {
namespace {

// Anchors `item` at `anchor` of its parent on one axis, with its pivot `offset` from there.
void Pin(RectTransform& item, int axis, float anchor, float offset) {
  item.anchorMin[axis] = item.anchorMax[axis] = anchor;
  Vec2 position = item.AnchoredPosition();
  // The position is written only when the offset differs, so an item already in place is not moved
  // again.
  if (std::exchange(position[axis], offset) != offset) item.SetAnchoredPosition(position);
}

}  // namespace

void ListLayout::Arrange() {
  const int along = axis == Axis::Vertical;
  std::vector<RectTransform*> items;
  float pitch = 0;
  for (const auto& child : GetNode().Children()) {
    RectTransform* item = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr;
    if (!item) continue;
    // A child may size itself by its own contents, so this has to come before its sizeDelta is
    // read.
    ArrangeNode(*child);
    // Only the first child of each place adds length: five children of 50 in two lanes, spaced by
    // 10, make a pitch of 180 and a length of 170 before padding.
    if (items.size() % lanes == 0) pitch += item->sizeDelta[along] + spacing;
    items.push_back(item);
  }
  const float length = std::max(pitch - spacing, 0.0f) + 2 * padding;
  if (fitsContents) RectTransform::Of(GetNode()).sizeDelta[along] = length;

  // A list runs with x but against y.
  const auto fromStart = [](int on, float fraction) { return on == 1 ? 1 - fraction : fraction; };
  const float direction = along == 1 ? -1 : 1;
  float start = 0;
  // Offsets count from the gravity anchor. Without padding, a length of 170 at gravity 0.5 starts
  // 85 before the node's middle.
  float next = padding - length * gravity;
  for (size_t i = 0; i < items.size(); ++i) {
    RectTransform& item = *items[i];
    const int lane = i % lanes;
    if (lane == 0) start = std::exchange(next, next + item.sizeDelta[along] + spacing);
    const float toPivot = item.sizeDelta[along] * fromStart(along, item.pivot[along]);
    Pin(item, along, fromStart(along, gravity), (start + toPivot) * direction);
    if (lanes == 1) continue;
    const int across = 1 - along;
    // The first of two lanes is centred a quarter of the way across; the offset makes up for a
    // pivot that is not in the item's middle.
    Pin(item, across, fromStart(across, (lane + 0.5f) / lanes),
        item.sizeDelta[across] * (item.pivot[across] - 0.5f));
  }
}

void TextFitter::Arrange() {
  RectTransform::Of(GetNode()).sizeDelta =
      glm::max(text->PreferredSize(maxTextWidth) + 2.0f * margin, minSize);
}

}  // namespace pluvenna
