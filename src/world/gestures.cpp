/*
 * Turns finger positions into camera offsets, and drag steps into a velocity that fades after
 * release.
 */
#include "world/gestures.h"

#include <cmath>

#include "engine/input/screen.h"
#include "engine/scene/time.h"

namespace pluvenna {
namespace {

// A drag that ends at this speed or slower simply stops.
constexpr float kSlowestFlick = 500;

}  // namespace

Fingers Fingers::Around(Vec2 midpoint, float spread) {
  const Vec2 half{spread / 2, 0};
  return {midpoint - half, midpoint + half};
}

Vec3 Fingers::OffsetFromCenter(float fieldOfView) const {
  // The sum less the canvas size is twice the midpoint's offset. With a canvas height of 1000 and
  // a fieldOfView of 10, a midpoint 100 units right of centre gives 200 * 0.01 = 2.
  return {(first + second - kCanvasSize) * (fieldOfView / kCanvasHeight), 0};
}

void DragInertia::Push(Vec2 delta) {
  const float speed = glm::length(delta) / Time::Delta();
  // A frame of zero length gives infinity or NaN, which counts as no flick.
  const bool flick = std::isfinite(speed) && speed > kSlowestFlick;
  mScrollVelocity = flick ? speed : 0;
  if (flick) mScrollDirection = glm::normalize(delta);
}

void DragInertia::Release() { mTimeTouchPhaseEnded = Time::Now(); }

Vec2 DragInertia::Velocity(float duration) const {
  const auto elapsed = static_cast<float>(Time::Now() - mTimeTouchPhaseEnded);
  return mScrollDirection * Lerp(mScrollVelocity, 0, elapsed / duration);
}

}  // namespace pluvenna
