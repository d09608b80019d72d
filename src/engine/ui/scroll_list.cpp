#include "engine/ui/scroll_list.h"

#include "engine/scene/time.h"

namespace pluvenna {
namespace {

// Rates of exponential approach, per second.
constexpr float kGlideFriction = 2.6f;
constexpr float kEdgeFriction = 28;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 18;
constexpr float kVelocityTracking = 24;

constexpr float kWheelNotch = 170;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
// A press on a list that moves faster than this only stops it.
constexpr float kGlideSpeed = 240;
// The furthest that the content can be pulled beyond an end.
constexpr float kMostStretch = 220;
constexpr float kShortestThumb = 0.08f;

// The share of a remaining distance that is covered in `seconds`.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

void ScrollList::ScrollTo(float value) {
  Arrange();
  offset = std::clamp(value, 0.0f, range);
  velocity = wheelTravel = 0;
}

void ScrollList::Reveal(const RectTransform& item) {
  const Rect view = PlacementOf(GetNode()).CanvasBounds();
  const Rect bounds = item.CanvasBounds();
  const Vec2 shift = glm::max(view.min - bounds.min, 0.0f) + glm::min(view.max - bounds.max, 0.0f);
  ScrollTo(offset + Along(shift));
}

bool ScrollList::Gliding() const { return std::abs(velocity) > kGlideSpeed; }

void ScrollList::Grab() {
  held = true;
  velocity = wheelTravel = 0;
}

void ScrollList::Drag(Vec2 movement) {
  offset += Along(movement);
  const float seconds = Time::Delta();
  if (seconds > 0) velocity = Lerp(velocity, Along(movement) / seconds, Approach(kVelocityTracking, seconds));
}

void ScrollList::Turn(float notches) {
  velocity = 0;
  wheelTravel = std::clamp(offset + wheelTravel - notches * kWheelNotch, 0.0f, range) - offset;
}

void ScrollList::OnDisable() {
  held = false;
  offset -= Overshoot();
  velocity = wheelTravel = 0;
}

void ScrollList::Update() {
  if (!held && (velocity != 0 || wheelTravel != 0 || Overshoot() != 0)) Coast(Time::Delta());
}

void ScrollList::Coast(float seconds) {
  const auto step = [seconds](float distance, float rate) {
    return std::abs(distance) < kRestDistance ? distance : distance * Approach(rate, seconds);
  };
  const float turned = step(wheelTravel, kWheelRate);
  wheelTravel -= turned;
  offset += turned + velocity * seconds;
  velocity -= velocity * Approach(Overshoot() == 0 ? kGlideFriction : kEdgeFriction, seconds);
  if (std::abs(velocity) < kRestSpeed) velocity = 0;
  offset -= step(Overshoot(), kSpringRate);
}

void ScrollList::Arrange() {
  const int along = axis == Axis::Vertical;
  ArrangeNode(content->GetNode());
  // Placing this node would arrange it again, so its size comes from its parent's.
  const Rect parent = PlacementOf(*GetNode().Parent()).rect;
  const float view = RectTransform::Of(GetNode()).LocalRect(parent).Size()[along];
  const float newRange = std::max(content->sizeDelta[along] - view, 0.0f);
  if (std::exchange(range, newRange) > newRange) offset = std::min(offset, range);

  const float beyond = Overshoot();
  const float shown = offset - beyond + kMostStretch * beyond / (std::abs(beyond) + 2 * kMostStretch);
  content->SetAnchoredPosition(along == 1 ? Vec2(0, shown) : Vec2(-shown, 0));

  if (!thumb) return;
  const float share = range > 0 ? std::max(view / (view + range), kShortestThumb) : 0;
  const float before = InverseLerp(0, range, offset) * (1 - share);
  thumb->anchorMin[along] = along == 1 ? 1 - before - share : before;
  thumb->anchorMax[along] = thumb->anchorMin[along] + share;
}

void ScrollList::Restrict(Placement& place) const { place.clip = place.clip.Intersection(place.CanvasBounds()); }

}  // namespace pluvenna
