/*
 * Collects coloured spheres and lines from the components under a node. Under gathers wander
 * points in blue and activity spots in green, then lets each ride add its entries and its red path
 * to the same lists.
 */
#include "world/gizmos.h"

#include "core/random_position_group.h"
#include "world/activity_ctrl.h"

namespace pluvenna {
namespace {

constexpr Color kPathColor{1, 0, 0};
constexpr Color kPlaceColor{0, 1, 0};
constexpr Color kWanderColor{0, 0, 1};
constexpr float kPlaceRadius = 0.14f;
constexpr float kOtherEntryRadius = 0.15f;
constexpr float kWanderRadius = 0.2f;

// Skips a null node, so callers can pass optional points unchecked.
void Mark(Gizmos& gizmos, const Node* node, float radius, Color color) {
  if (node) gizmos.spheres.push_back({node->Position(), radius, color});
}

}  // namespace

Gizmos Gizmos::Under(const Node& root) {
  Gizmos gizmos;
  for (auto* point : root.GetAllInChildren<RandomGroupCtrl>())
    Mark(gizmos, &point->GetNode(), kWanderRadius, kWanderColor);
  for (auto* spot : root.GetAllInChildren<ActivityCtrl>())
    Mark(gizmos, &spot->GetNode(), kPlaceRadius, kPlaceColor);
  for (auto* ride : root.GetAllInChildren<DrawGizmoBuilding>()) ride->Draw(gizmos);
  return gizmos;
}

void DrawGizmoBuilding::Draw(Gizmos& gizmos) const {
  Mark(gizmos, etryPoint, kPlaceRadius, kPlaceColor);
  for (const Node* entry : etryPoints) Mark(gizmos, entry, kOtherEntryRadius, kPlaceColor);
  // The path starts at the first entry. A null point breaks it instead of being bridged: with
  // entry E and points A, null, B, only the line from E to A is drawn.
  const Node* from = etryPoint;
  for (const Node* to : actionPoint) {
    if (from && to) gizmos.lines.push_back({from->Position(), to->Position(), kPathColor});
    from = to;
  }
}

}  // namespace pluvenna
