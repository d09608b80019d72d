// The picture that is laid over one piece's ground from above. Baking the scenery's shadows into it gives
// every tree and fence a soft shadow at no cost per frame.
//
// Red is sunlight, green the nearness of a trail, and blue how lush the grass is; daisies grow in the
// lushest. The last two cross one half at their borders, so the shader can draw those crisp at any zoom.
#pragma once

#include <vector>

#include "base/bitmap.h"
#include "content/kit/shape.h"

namespace pluvenna {

// A round-ended stretch of trail or of daisies.
struct Stroke {
  Vec2 from, to;
  float radius;
};

struct GroundPlan {
  Rect area;
  std::vector<Stroke> trails;
  std::vector<Stroke> daisies;
};

inline constexpr int kGroundPaintSize = 256;

// Covers `plan.area`, with x to the right and z downwards.
Bitmap PaintGround(const GroundPlan& plan, const Shape& ground, const Shape& scenery, Vec3 towardsSun);

}  // namespace pluvenna
