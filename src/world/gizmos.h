// The marks by which a design tool shows the scene's invisible places. The game itself never draws them.
#pragma once

#include <vector>

#include "base/color.h"
#include "engine/scene/node.h"

namespace pluvenna {

struct Gizmos {
  struct Sphere {
    Vec3 center;
    float radius;
    Color color;
  };

  struct Line {
    Vec3 from, to;
    Color color;
  };

  // Of every wander point, activity spot and marked ride under `root`, active or not.
  static Gizmos Under(const Node& root);

  std::vector<Sphere> spheres;
  std::vector<Line> lines;
};

// Marks a ride's ways in, and the path that its riders take from the first of them. Any point may be null.
class DrawGizmoBuilding : public Component {
 public:
  Node* etryPoint = nullptr;
  std::vector<Node*> etryPoints;
  std::vector<Node*> actionPoint;

  void Draw(Gizmos& gizmos) const;
};

}  // namespace pluvenna
