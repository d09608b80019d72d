// Makes the island's invisible markers visible, for whoever places them.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pluvenna {

// The way into a ride. Any of the points may be null.
class DrawGizmoBuilding : public Component {
 public:
  Node* etryPoint = nullptr;
  std::vector<Node*> etryPoints;
  std::vector<Node*> actionPoint;
};

// Gives each ride under `root` a DrawGizmoBuilding with the points of its riders' scripts.
void MarkRideWays(Node& root);

// Adds one mesh that shows everything under `root` as it stands now: wander points as blue balls, activity
// spots and ride entries as green ones, the ways into the rides as red lines, and the bounds of a CameraCtrl
// as a white frame.
Node& DrawGizmos(Node& root);

}  // namespace pluvenna
