#include "engine/graphics/rehearsal.h"

#include <set>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/node.h"

namespace pluvenna {
namespace {

// One behind the eye thins nothing, but has the device ready what it draws clearings with.
Clearing UnseenClearing(const View& view) {
  return {.center = view.position - view.rotation * kForward, .radius = 1, .strength = 1};
}

}  // namespace

void RehearseMaterials(const Node& root) {
  if (!GraphicsDevice::Instance) return;
  // A triangle without an area goes through all the motions and leaves no mark.
  const MeshPtr speck = std::make_shared<Mesh>(Mesh{.vertices = {Vertex{}}, .indices = {0, 0, 0}});
  std::set<MaterialPtr> rehearsed;
  std::vector<DrawCall> calls;
  for (const Renderer* renderer : root.GetAllInChildren<Renderer>()) {
    const DrawCall call{.mesh = speck, .material = renderer->material};
    if (!call.material || !rehearsed.insert(call.material).second) continue;
    GraphicsDevice::Instance->Anticipate([call](DrawList& picture) { picture.Add(call, {}); });
    calls.push_back(call);
  }
  // Once for all, since it takes a whole picture.
  GraphicsDevice::Instance->Anticipate([calls](DrawList& picture) {
    for (const DrawCall& call : calls) picture.Add(call, {});
    if (!picture.GetClearing().Active()) picture.SetClearing(UnseenClearing(picture.GetView()));
  });
}

}  // namespace pluvenna
