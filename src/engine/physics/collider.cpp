/*
 * Tests spheres and boxes against rays, points and one another, and turns overlaps into enter and
 * exit events. Each shape supplies a ray test, a nearest point and a center; Contains and Overlaps
 * are built on those last two. In a physics step, Simulate compares what this collider overlaps
 * now with what `touching` holds from before and raises events for the differences.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/node.h"

namespace pluvenna {
namespace {

constexpr float kTouchDistance = 1e-3f;
constexpr int kOverlapRounds = 8;

// Lengths are never negative, so a mirrored node does not swap the lower and upper bounds of the
// clamp in BoxCollider::ClosestPoint.
Vec3 WorldScaleOf(const Node& node) {
  const Mat4& world = node.WorldMatrix();
  return {glm::length(world[0]), glm::length(world[1]), glm::length(world[2])};
}

// A box in world space. Keeping the scale out of the axes lets a box of no size be tested safely.
struct WorldBox {
  explicit WorldBox(const BoxCollider& box)
      : center(box.WorldCenter()),
        rotation(box.GetNode().Rotation()),
        half(box.size * WorldScaleOf(box.GetNode()) / 2.0f) {}

  Vec3 ToLocal(Vec3 direction) const { return glm::conjugate(rotation) * direction; }

  Vec3 center;
  Quat rotation;
  Vec3 half;
};

}  // namespace

bool Collider::Contains(Vec3 point) const {
  return glm::distance(ClosestPoint(point), point) <= kTouchDistance;
}

bool Collider::Overlaps(const Collider& other) const {
  // Stepping to the nearest point of each convex shape in turn closes in on a point that they share.
  Vec3 point = WorldCenter();
  // Two spheres of radius 1 whose centers are 1.5 apart meet in the first round: their nearest
  // point lies 0.5 from this center, already inside this sphere.
  for (int round = 0; round < kOverlapRounds; ++round) {
    const Vec3 theirs = other.ClosestPoint(point);
    point = ClosestPoint(theirs);
    if (glm::distance(point, theirs) <= kTouchDistance) return true;
  }
  return false;
}

// Whatever it still overlaps when it comes back is entered anew.
void Collider::OnDisable() {
  Rostered::OnDisable();
  touching.clear();
}

void Collider::Simulate() {
  if (triggerEntered.Empty() && triggerExited.Empty()) return;

  std::vector<Handle<Collider>> now;
  for (Collider* other : AllEnabled()) {
    if (other != this && (isTrigger || other->isTrigger) && Overlaps(*other)) now.emplace_back(other);
  }
  // `touching` is up to date before any event is raised, and the loops run over local lists, so a
  // handler may disable this collider without disturbing them.
  const std::vector<Handle<Collider>> before = std::exchange(touching, now);
  for (Collider* other : before) {
    if (other && std::find(now.begin(), now.end(), other) == now.end()) triggerExited(*other);
  }
  for (Collider* other : now) {
    if (other && std::find(before.begin(), before.end(), other) == before.end()) triggerEntered(*other);
  }
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
  const Vec3 toCenter = WorldCenter() - ray.origin;
  const float along = glm::dot(toCenter, ray.direction);
  const Vec3 aside = toCenter - ray.direction * along;
  const float reach = WorldRadius();
  const float halfChordSquared = reach * reach - glm::dot(aside, aside);
  // A sphere of radius 1 whose center is 5 ahead and 0.6 aside gives 1 - 0.36 = 0.64, so the ray
  // enters at 5 - 0.8 = 4.2. A ray that just grazes it misses.
  if (halfChordSquared <= 0) return std::nullopt;
  const float entry = along - std::sqrt(halfChordSquared);
  return entry < 0 ? std::nullopt : std::optional(entry);
}

Vec3 SphereCollider::ClosestPoint(Vec3 point) const {
  return MoveTowards(WorldCenter(), point, WorldRadius());
}

Vec3 SphereCollider::WorldCenter() const { return GetNode().TransformPoint(center); }

float SphereCollider::WorldRadius() const {
  const Vec3 scale = WorldScaleOf(GetNode());
  return radius * std::max({scale.x, scale.y, scale.z});
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const WorldBox box(*this);
  const Vec3 origin = box.ToLocal(ray.origin - box.center);
  const Vec3 direction = box.ToLocal(ray.direction);
  // The ray is inside the box while it is between the faces of all three axes: from the latest
  // entry to the earliest exit. On one axis, origin -3, direction 1 and half 1 give 2 to 4.
  float entry = -kInfinity;
  float exit = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, so it either misses or is not limited by
    // this axis.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > box.half[axis]) return std::nullopt;
      continue;
    }
    const float middle = -origin[axis] / direction[axis];
    const float half = box.half[axis] / std::abs(direction[axis]);
    entry = std::max(entry, middle - half);
    exit = std::min(exit, middle + half);
  }
  return entry < 0 || entry > exit ? std::nullopt : std::optional(entry);
}

Vec3 BoxCollider::ClosestPoint(Vec3 point) const {
  const WorldBox box(*this);
  return box.center + box.rotation * glm::clamp(box.ToLocal(point - box.center), -box.half, box.half);
}

Vec3 BoxCollider::WorldCenter() const { return GetNode().TransformPoint(center); }

}  // namespace pluvenna
