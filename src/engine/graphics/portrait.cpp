/*
 * Turns the camera to the pose, gathers the model's triangles in world space, backs the eye away
 * until they fit, and only then has a draw list render them.
 */
#include "engine/graphics/portrait.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh_renderer.h"

namespace pluvenna {
namespace {

void CollectSurface(const Node& node, Mesh& surface) {
  for (const auto& component : node.Components()) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
    // An infinite apparent size is never below a skin's farBelow, so skins are framed by their
    // detailed mesh.
    if (renderer && renderer->Enabled()) renderer->AppendTo(surface, kInfinity);
  }
  for (const auto& child : node.Children()) {
    if (child->ActiveSelf()) CollectSurface(*child, surface);
  }
}

// Backs away from the model along the line of sight until every vertex of it is inside the margin.
void Frame(View& view, const Node& model, float margin) {
  Mesh surface;
  CollectSurface(model, surface);
  Bounds seen;
  for (Vertex& vertex : surface.vertices) {
    vertex.position = glm::conjugate(view.rotation) * vertex.position;
    seen.Enclose(vertex.position);
  }
  if (seen.Empty()) return;

  // Half the picture's width and height at a depth of one, less the margin: 0.05 leaves 90 percent
  // of it.
  const Vec2 slope = Vec2(view.aspect, 1) * view.HalfHeight() * (1 - 2 * margin);
  Vec3 eye(Vec2(seen.Center()), kInfinity);
  for (const Vertex& vertex : surface.vertices) {
    const Vec2 needed = glm::abs(Vec2(vertex.position - eye)) / slope;
    // A vertex fits when its sideways offset is at most slope times its depth. An offset of 2 at a
    // slope of 0.1 needs the eye 20 units in front of it, and the smallest z suits every vertex.
    eye.z = std::min(eye.z, vertex.position.z - std::max(needed.x, needed.y));
  }
  view.position = view.rotation * eye;
  view.nearPlane = std::min(view.nearPlane, (seen.Center().z - eye.z) / 4);
}

}  // namespace

Bitmap RenderPortrait(const Node& model, const PortraitPose& pose) {
  View view{.rotation = Euler(pose.pitch, pose.yaw, 0),
            .fieldOfView = pose.fieldOfView,
            .aspect = static_cast<float>(pose.size.x) / pose.size.y};
  Frame(view, model, pose.margin);

  Lighting daylight;
  // The sun turns with the yaw, so the light falls from the same side of the picture whichever way
  // the model is seen.
  daylight.sunDirection = Euler(0, pose.yaw, 0) * daylight.sunDirection;
  daylight.fogStart = view.farPlane;
  daylight.fogEnd = 2 * view.farPlane;

  DrawList list;
  list.Begin(view, daylight);
  list.AddTree(model);
  return list.Render(pose.size);
}

}  // namespace pluvenna
