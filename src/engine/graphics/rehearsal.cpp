#include "engine/graphics/rehearsal.h"

#include <set>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/node.h"

namespace pluvenna {

void RehearseMaterials(const Node& root) {
  if (!GraphicsDevice::Instance) return;
  // A triangle without an area goes through all the motions and leaves no mark.
  const MeshPtr speck = std::make_shared<Mesh>(Mesh{.vertices = {Vertex{}}, .indices = {0, 0, 0}});
  std::set<MaterialPtr> rehearsed;
  for (const Renderer* renderer : root.GetAllInChildren<Renderer>()) {
    const DrawCall call{.mesh = speck, .material = renderer->material};
    if (!call.material || !rehearsed.insert(call.material).second) continue;
    GraphicsDevice::Instance->Anticipate([call](DrawList& picture) { picture.Add(call, {}); });
  }
}

}  // namespace pluvenna
