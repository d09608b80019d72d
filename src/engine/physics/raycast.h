// Finding the collider under a ray.
#pragma once

#include <cstdint>
#include <optional>

#include "base/math.h"

namespace pluvenna {

class Collider;

struct RaycastHit {
  Collider* collider;
  Vec3 point;
  float distance;
};

// The nearest hit among the colliders whose node's layer has its bit set in `layerMask`. Trigger volumes
// let rays through. The ray's direction has length 1.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                  std::uint32_t layerMask = ~0u);

}  // namespace pluvenna
