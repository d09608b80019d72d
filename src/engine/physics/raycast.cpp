/*
 * Keeps the nearest hit by shrinking the allowed distance with each one found, so a later collider
 * must be at least as near to replace it.
 */
#include "engine/physics/raycast.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace pluvenna {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : Collider::AllEnabled()) {
    // The shift binds before the &: layer 3 tests the bit of value 8.
    if (collider->isTrigger || !(layerMask & 1u << collider->GetNode().layer)) continue;
    const std::optional<float> distance = collider->Intersect(ray);
    if (!distance || *distance > maxDistance) continue;
    maxDistance = *distance;
    nearest = {collider, ray.At(*distance), *distance};
  }
  return nearest;
}

}  // namespace pluvenna
