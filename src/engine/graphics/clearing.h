// A soft round window through which a followed thing is seen. Inside the circle of the picture that a ball
// of `radius` around `center` covers, whatever lies nearer the eye than the middle of the ball is thinned out
// by an ordered dither, most at the middle of the circle and not at all at its rim. It is done by the pixels,
// so merged meshes take part as any other. The shaders that call ClearTheView (common.glsl) do: scenery,
// rides, props and the magic tree, but not the ground, the sea, the sky, the slimes, their shadows or the
// interface.
#pragma once

#include "base/math.h"

namespace pluvenna {

struct Clearing {
  Vec3 center{};
  float radius = 0;
  // From 0, none at all, to 1.
  float strength = 0;

  bool Active() const { return strength > 0 && radius > 0; }
};

}  // namespace pluvenna
