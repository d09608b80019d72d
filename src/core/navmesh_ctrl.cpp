#include "core/navmesh_ctrl.h"

#include "engine/navigation/nav_surface.h"
#include "engine/scene/node.h"

namespace pluvenna {
namespace {

void Switch(const std::vector<Node*>& nodes, bool active) {
  for (Node* node : nodes) node->SetActive(active);
}

}  // namespace

void NavmeshCtrl::Action() {
  // Each node's own flag is what gets restored: one under a hidden parent must not stay switched off.
  std::vector<bool> onOffFlag;
  for (const Node* node : onOffObj) onOffFlag.push_back(node->ActiveSelf());

  Switch(onOffObj, true);
  Switch(OffObj, false);
  Switch(onObj, true);
  mSurface->BuildNavMesh();

  for (std::size_t i = 0; i < onOffObj.size(); ++i) onOffObj[i]->SetActive(onOffFlag[i]);
  Switch(OffObj, true);
  Switch(onObj, false);
}

}  // namespace pluvenna
