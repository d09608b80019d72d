/*
 * Gathers markers from a node tree into one painted mesh of balls and rods. MarkRideWays turns the
 * riders' scripts into DrawGizmoBuilding components, and DrawGizmos reads those, so it must run
 * second for those ways to show. Each call of either adds to the tree and replaces nothing.
 */
#include "devtools/gizmos.h"

#include "content/kit/kit.h"
#include "core/random_position_group.h"
#include "engine/graphics/mesh_renderer.h"
#include "holders/ride_script.h"
#include "world/camera/camera_ctrl.h"
#include "world/objects/activity_ctrl.h"
#include "world/objects/building_ctrl.h"

namespace pluvenna {
namespace {

constexpr Color kBlue{0, 0, 1}, kGreen{0, 1, 0}, kRed{1, 0, 0};
constexpr float kWanderPointRadius = 0.2f;
constexpr float kEntryRadius = 0.14f;
constexpr float kOtherEntryRadius = 0.15f;
constexpr float kLineRadius = 0.02f;

// A null node gives an empty shape, so callers may add the result unchecked.
Shape Ball(const Node* at, float radius, Color color) {
  return at ? Sphere(radius).At(at->Position()).Painted(color) : Shape();
}

Shape Way(const DrawGizmoBuilding& ride) {
  Shape shape = Ball(ride.etryPoint, kEntryRadius, kGreen);
  for (const Node* entry : ride.etryPoints) shape += Ball(entry, kOtherEntryRadius, kGreen);
  // Each point is joined to the one before it, and a null breaks the line: entry, A, null, B draws
  // only the rod from entry to A.
  const Node* from = ride.etryPoint;
  for (const Node* to : ride.actionPoint) {
    // Two points in the same place would give a rod without a direction.
    if (from && to && from->Position() != to->Position()) {
      shape += Rod(from->Position(), to->Position(), kLineRadius).Painted(kRed);
    }
    from = to;
  }
  return shape;
}

Shape Frame(const CameraCtrl& camera) {
  const auto [low, high] = camera.LevelBounds();
  const float depth = camera.GetNode().Position().z;
  // Listed in order around the rectangle, so that neighbours share an edge; the modulo below joins
  // the last corner to the first.
  const Vec3 corners[] = {{low, depth}, {low.x, high.y, depth}, {high, depth}, {high.x, low.y, depth}};
  Shape shape;
  for (std::size_t i = 0; i < std::size(corners); ++i) {
    shape += Rod(corners[i], corners[(i + 1) % std::size(corners)], kLineRadius).Painted(kWhite);
  }
  return shape;
}

}  // namespace

void MarkRideWays(Node& root) {
  for (const BuildingCtrl* ride : root.GetAllInChildren<BuildingCtrl>()) {
    for (const BuildingOrder& seat : ride->order) {
      // One component per seat, so a ride with three seats carries three, each with its own way.
      auto& way = ride->GetNode().Add<DrawGizmoBuilding>();
      for (const BuildingActionData& step : seat.actionData) {
        // Tested before the entry is set, so that the first point does not land in both places:
        // null, A, B gives the entry A and the single action point B.
        if (step.obj && way.etryPoint) way.actionPoint.push_back(step.obj);
        if (!way.etryPoint) way.etryPoint = step.obj;
      }
    }
  }
}

Node& DrawGizmos(Node& root) {
  Shape shape;
  for (const auto* point : root.GetAllInChildren<RandomGroupCtrl>()) {
    shape += Ball(&point->GetNode(), kWanderPointRadius, kBlue);
  }
  for (const auto* spot : root.GetAllInChildren<ActivityCtrl>()) {
    shape += Ball(&spot->GetNode(), kEntryRadius, kGreen);
  }
  for (const auto* ride : root.GetAllInChildren<DrawGizmoBuilding>()) shape += Way(*ride);
  for (const auto* camera : root.GetAllInChildren<CameraCtrl>()) shape += Frame(*camera);

  Node& node = root.AddChild("Gizmos");
  // Without the depth test the markers show through walls and ground.
  node.Add<MeshRenderer>(shape.ToMesh(),
                         MakeMaterial({.shader = "unlit", .blend = Blend::Alpha, .depthTest = false}));
  return node;
}

}  // namespace pluvenna
