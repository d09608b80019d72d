/*
 * Works out placements from the top down without keeping them. Place derives a node's placement
 * from that of its parent; PlacementOf uses it along the chain up to a canvas or root, and Visit
 * uses it while descending through the children. Layout elements run on the way, so even asking
 * for a placement can change sizes and positions.
 */
#include "engine/ui/placement.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace pluvenna {
namespace {

// How far a node's children may reach beyond its rectangle and still be drawn at a clipped edge.
constexpr float kOverhang = 200;

using Visitor = std::function<void(Graphic&, const Placement&)>;

template <class T, class Action>
void ForEachEnabled(const Node& node, Action action) {
  for (const auto& component : node.Components()) {
    T* match = dynamic_cast<T*>(component.get());
    if (match && match->Enabled()) action(*match);
  }
}

Placement Place(const Node& node, Placement place) {
  // Layouts may change this node's size or position, so they run before either is read.
  ArrangeNode(node);
  Vec2 offset = node.LocalPosition();
  if (const RectTransform* transform = node.Get<RectTransform>()) {
    offset += transform->AnchorPoint(place.rect);
    place.rect = transform->LocalRect(place.rect);
  }
  // `offset` is in the parent's space, so the origin must be found before the axes below become
  // the node's own.
  place.origin = place.ToCanvas(offset);
  const glm::mat2 turn(glm::mat3_cast(node.LocalRotation()));
  place.axes = place.axes * glm::mat2(turn[0] * node.LocalScale().x, turn[1] * node.LocalScale().y);
  ForEachEnabled<LayoutElement>(node, [&](LayoutElement& element) { element.Restrict(place); });
  return place;
}

bool OutOfSight(const Placement& place) {
  // Axes with a zero determinant flatten the node to nothing, and ToLocal could not invert them.
  if (place.alpha <= 0 || glm::determinant(place.axes) == 0) return true;
  // A rectangle without an area only carries its children, which may lie anywhere.
  if (place.rect.Empty()) return false;
  const Rect bounds = place.CanvasBounds();
  return Rect{bounds.min - kOverhang, bounds.max + kOverhang}.Intersection(place.clip).Empty();
}

void Visit(const Node& node, const Placement& parent, const Visitor& visit) {
  const Placement place = Place(node, parent);
  // This drops the children as well, which is why OutOfSight allows for an overhang.
  if (OutOfSight(place)) return;
  // A node's own graphics come before its children, so the children are painted over them.
  ForEachEnabled<Graphic>(node, [&](Graphic& graphic) { visit(graphic, place); });
  for (const auto& child : node.Children()) {
    if (child->ActiveInHierarchy()) Visit(*child, place, visit);
  }
}

}  // namespace

Rect Placement::CanvasBounds() const {
  const Vec2 half = rect.Size() / 2.0f;
  // Adding the absolute reach of both axes boxes in a turned rectangle: one of 100 by 20 after a
  // quarter turn reaches 10 sideways and 50 up and down.
  const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
  const Vec2 center = ToCanvas(rect.Center());
  return {center - reach, center + reach};
}

bool Placement::Covers(Vec2 point) const { return clip.Contains(point) && rect.Contains(ToLocal(point)); }

void ArrangeNode(const Node& node) {
  ForEachEnabled<LayoutElement>(node, [](LayoutElement& element) { element.Arrange(); });
}

Placement PlacementOf(const Node& node) {
  // A canvas starts from the default placement even when it has a parent, just as ForEachGraphic
  // starts it.
  const bool isRoot = !node.Parent() || node.Get<Canvas>();
  return Place(node, isRoot ? Placement{} : PlacementOf(*node.Parent()));
}

void ForEachGraphic(const Visitor& visit) {
  // Sorting a copy leaves the canvases' own list as it is, and the stable sort keeps that order
  // among equal values of sortOrder.
  std::vector<Canvas*> canvases(Canvas::AllEnabled().begin(), Canvas::AllEnabled().end());
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (const Canvas* canvas : canvases) Visit(canvas->GetNode(), {}, visit);
}

}  // namespace pluvenna
