#include "world/camera/gestures.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/time.h"

namespace pluvenna {
namespace {

// A drag that ends at this speed or slower simply stops. So does one that has rested this long.
constexpr float kSlowestFlick = 500;
constexpr float kLongestRest = 0.1f;

}  // namespace

Fingers Fingers::Around(Vec2 midpoint, float spread) {
  const Vec2 half{spread / 2, 0};
  return {midpoint - half, midpoint + half};
}

std::pair<Fingers, Fingers> Fingers::Opening(Vec2 midpoint, float change) {
  return {Around(midpoint, std::max(-change, 0.0f)), Around(midpoint, std::max(change, 0.0f))};
}

Vec3 Fingers::OffsetFromCenter(float fieldOfView) const {
  return {(first + second - kCanvasSize) * (fieldOfView / kCanvasHeight), 0};
}

void DragInertia::Track() {
  const bool moved = Input::Delta() != Vec2(0);
  if (Input::Pressed()) {
    Stop();
  } else if (Input::Released()) {
    mTimeTouchPhaseEnded = Time::Now();
    // The release cuts its frame's step short, so that step only stands in where no whole one was a flick.
    if (moved && mScrollVelocity == 0) Push(Input::Delta());
  } else if (moved) {
    Push(Input::Delta());
  } else if (Input::Held()) {
    secondsAtRest += Time::Delta();
    if (secondsAtRest > kLongestRest) Stop();
  }
}

void DragInertia::Push(Vec2 delta) {
  secondsAtRest = 0;
  const float speed = glm::length(delta) / Time::Delta();
  const bool flick = std::isfinite(speed) && speed > kSlowestFlick;
  mScrollVelocity = flick ? speed : 0;
  if (flick) mScrollDirection = glm::normalize(delta);
}

Vec2 DragInertia::Glide(float duration) const {
  if (Input::Held()) return {};
  const auto covered = [&](float seconds) {
    const float time = std::clamp(seconds, 0.0f, duration);
    return mScrollVelocity * time * (1 - time / duration / 2);
  };
  const auto elapsed = static_cast<float>(Time::Now() - mTimeTouchPhaseEnded);
  return mScrollDirection * (covered(elapsed) - covered(elapsed - Time::Delta()));
}

}  // namespace pluvenna
