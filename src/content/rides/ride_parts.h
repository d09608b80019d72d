// The fittings that several rides share.
#pragma once

#include "content/kit/kit.h"

namespace pluvenna {

// A small bright ball: a lamp, or the knob on a post.
Shape Bulb(float radius, Color color);

// Plump emblems that face the camera.
Shape StarBadge(float radius, Color color);
Shape HeartBadge(float width, Color color);

// A round tub for one slime, whose cushion is at the origin.
Shape Tub(Color color);

// Two legs that spread in x from `apex` down to the ground, each on a foot.
Shape Trestle(Vec3 apex, float halfSpread, float thickness, Color color, Color footColor);

// A pennant that flies along +x from the origin.
Shape Pennant(float length, Color color);

// A toy horse that looks along -x, with its hooves on y = 0 and its saddle kPonySaddle up.
Shape Pony(Color coat, Color mane, Color saddle, int sides);
inline constexpr Vec3 kPonySaddle{0.12f, 1.12f, 0};

}  // namespace pluvenna
