// Draws the small things that come and go around a slime. Each is a function of its own age that places a
// few figures, so it needs no nodes and costs nothing while it is out of sight.
#pragma once

#include <functional>

#include "content/slimes/clay.h"

namespace pluvenna {

class DrawList;

struct Pose {
  Vec3 at{};
  // Euler degrees.
  Vec3 turn{};
  float size = 1;
};

// A rigid model in both degrees of detail.
struct Figure {
  explicit Figure(const std::function<Shape(const Clay&)>& model);

  MeshPtr nearMesh;
  MeshPtr farMesh;
};

class Easel {
 public:
  // Draws into `list`, in the space that `place` puts into the world.
  Easel(DrawList& list, const Mat4& place);

  // Whether anything drawn within a slime's reach of the origin would be seen.
  bool InSight() const { return target != nullptr; }
  bool Near() const { return near; }

  void Draw(const Figure& figure, const Pose& pose = {}, Color tint = kWhite) const;
  // Draws in the world's own space instead.
  void DrawInWorld(const Figure& figure, const Mat4& matrix) const;
  Vec3 ToWorld(Vec3 point) const { return TransformPoint(place, point); }

 private:
  Mat4 place;
  Mesh* target = nullptr;
  bool near = false;
};

// Rises from 0 with a little overshoot in the first `seconds`.
float PopIn(float age, float seconds = 0.25f);

// Rises from 0 and falls back to it as `share` runs from 0 to 1.
float Swell(float share);

// A wave from -1 to 1.
float Wave(float age, float perSecond);

}  // namespace pluvenna
