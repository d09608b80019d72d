/*
 * Scrolls the content by way of one offset, which rests between 0 and the range. Pointer and wheel
 * calls change the offset, velocity or wheelTravel; Update carries the motion on while the list is
 * not held, and Restrict turns the offset into positions for content and thumb. The range is
 * measured in that placing step, so clamping relies on an earlier placement.
 */
#include "engine/ui/scroll_list.h"

#include <utility>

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
  // Placing the list measures its range.
  PlacementOf(GetNode());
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
  // A frame of no length is skipped, as it would divide by zero.
  if (seconds > 0) velocity = Lerp(velocity, Along(movement) / seconds, Approach(kVelocityTracking, seconds));
}

void ScrollList::Turn(float notches) {
  velocity = 0;
  // Clamping the target rather than the step lets quick notches add up without passing an end: at
  // offset 100, one positive notch aims at -70, is held to 0 and leaves -100 to travel.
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
    // An exponential approach never quite arrives, so a remainder below half a unit is covered at
    // once. wheelTravel then becomes exactly 0, which Update tests for.
    return std::abs(distance) < kRestDistance ? distance : distance * Approach(rate, seconds);
  };
  const float turned = step(wheelTravel, kWheelRate);
  wheelTravel -= turned;
  offset += turned + velocity * seconds;
  velocity -= velocity * Approach(Overshoot() == 0 ? kGlideFriction : kEdgeFriction, seconds);
  if (std::abs(velocity) < kRestSpeed) velocity = 0;
  offset -= step(Overshoot(), kSpringRate);
}

void ScrollList::Restrict(Placement& place) {
  place.clip = place.clip.Intersection(place.CanvasBounds());
  const float view = place.rect.Size()[axis == Axis::Vertical];
  PlaceContent(view);
  if (thumb) PlaceThumb(view);
}

void ScrollList::PlaceContent(float view) {
  ArrangeNode(content->GetNode());
  const float newRange = std::max(content->sizeDelta[axis == Axis::Vertical] - view, 0.0f);
  // A shrinking range pulls the offset in at once, without the spring: when it goes from 600 to
  // 400, an offset of 550 becomes 400. Otherwise an overshoot is left for Coast.
  if (std::exchange(range, newRange) > newRange) offset = std::min(offset, range);

  const float beyond = Overshoot();
  // Short pulls show at about half their length and long ones close in on the limit: 440 beyond
  // the end shows as 110.
  const float shown = offset - beyond + kMostStretch * beyond / (std::abs(beyond) + 2 * kMostStretch);
  content->SetAnchoredPosition(axis == Axis::Vertical ? Vec2(0, shown) : Vec2(-shown, 0));
}

void ScrollList::PlaceThumb(float view) const {
  const int along = axis == Axis::Vertical;
  const float share = range > 0 ? std::max(view / (view + range), kShortestThumb) : 0;
  const float before = InverseLerp(0, range, offset) * (1 - share);
  // Vertical anchors count from the bottom, so the start of the list is at 1: a view of 300, a
  // range of 900 and offset 0 give a thumb from 0.75 to 1.
  thumb->anchorMin[along] = axis == Axis::Vertical ? 1 - before - share : before;
  thumb->anchorMax[along] = thumb->anchorMin[along] + share;
}

}  // namespace pluvenna
