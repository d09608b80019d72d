// One piece of the island as plain data in world space, before any of it is put into a scene.
#pragma once

#include <vector>

#include "content/island/terrain/ground_paint.h"
#include "content/kit/shape.h"
#include "engine/navigation/nav_geometry.h"

namespace pluvenna {

struct PieceModel {
  // A part that turns about its own z axis for ever.
  struct Spinner {
    Shape shape;
    Vec3 position;
    float degreesPerFrame;
  };

  Shape ground;
  Shape scenery;
  Shape water;
  std::vector<Spinner> spinners;
  GroundPlan plan;
  NavGeometry navigation;
  std::vector<Vec3> wanderPoints;
};

// The same in every run.
PieceModel ModelPiece(int piece);

}  // namespace pluvenna
