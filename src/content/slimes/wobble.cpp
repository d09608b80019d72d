#include "content/slimes/wobble.h"

#include "content/slimes/easel.h"
#include "engine/graphics/graphics_device.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace pluvenna {
namespace {

constexpr float kStiffness = 330;
constexpr float kDamping = 8;
// Longer steps would make the spring blow up, and a harder jolt than this is a slime being put somewhere.
constexpr float kLongestStep = 1.0f / 50;
constexpr float kHardestJolt = 3;
constexpr float kLongestLag = 0.16f;

// Degrees for each unit of lag.
constexpr float kSwayGain = 70, kCrownGain = 95, kSideGain = 100, kTailGain = 140;

Vec3 Limited(Vec3 vector, float longest) {
  const float length = glm::length(vector);
  return length > longest ? vector * (longest / length) : vector;
}

// Close enough to Euler for the small angles here, and far cheaper.
Quat SlightTurn(Vec3 degrees) { return glm::normalize(Quat(1, degrees * Radians(0.5f))); }

}  // namespace

Wobble::Wobble(const Anatomy& anatomy, std::vector<Node*> bones)
    : anatomy(anatomy), bones(std::move(bones)) {}

void Wobble::LateUpdate() {
  const float seconds = Time::Delta();
  // No rule depends on it, so a game that makes no pictures spares the work.
  if (!GraphicsDevice::Instance || seconds <= 0) return;
  age += seconds;
  Follow(Bone(Joint::Squash).TransformPoint(anatomy.crown), seconds);
  Bend();
}

void Wobble::Follow(Vec3 head, float seconds) {
  const Vec3 velocity = tracking ? (head - lastHead) / seconds : Vec3(0);
  lagVelocity -= Limited(velocity - lastVelocity, kHardestJolt);
  lastHead = head;
  lastVelocity = velocity;
  tracking = true;
  for (float left = seconds; left > 0; left -= kLongestStep) {
    const float step = std::min(left, kLongestStep);
    lagVelocity -= (lag * kStiffness + lagVelocity * kDamping) * step;
    lag = Limited(lag + lagVelocity * step, kLongestLag);
  }
}

void Wobble::Bend() {
  const Vec3 own = Vec3(Vec4(lag, 0) * Bone(Joint::Squash).WorldMatrix());
  const Vec3 lean{own.z, 0, -own.x};
  const auto stir = [this](Flutter flutter) { return flutter.degrees * Wave(age, flutter.beatsPerSecond); };
  const float flap = stir(anatomy.sideFlutter) + own.y * kSideGain;
  Bone(Joint::Sway).SetLocalRotation(SlightTurn(lean * kSwayGain));
  Bone(Joint::Crown).SetLocalRotation(SlightTurn(lean * kCrownGain));
  Bone(Joint::Right).SetLocalRotation(SlightTurn(lean * kCrownGain + kForward * flap));
  Bone(Joint::Left).SetLocalRotation(SlightTurn(lean * kCrownGain - kForward * flap));
  Bone(Joint::Tail).SetLocalRotation(SlightTurn({own.y * kTailGain, stir(anatomy.tailFlutter), 0}));
}

}  // namespace pluvenna
