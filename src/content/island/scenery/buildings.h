// The island's houses and holiday things. Each stands on the origin with its front to the camera.
#pragma once

#include "content/kit/kit.h"

namespace pluvenna {

// The sails are a model of their own, so that they can turn about this point of the mill.
inline constexpr Vec3 kWindmillHub{0, 2.55f, -0.95f};
Shape Windmill();
Shape WindmillSails();

// About 2 wide and 2 high.
Shape Cottage(Color walls, Color roof);
Shape Lighthouse();
Shape Tent(Color cloth);
Shape Beehive();

Shape Parasol(Color stripe);
Shape BeachTowel(Color stripe);
Shape BeachBall();
// Stuck upright in the sand.
Shape Surfboard(Color color);
Shape Buoy();
Shape Sandcastle();
Shape Starfish(Dice& dice);
Shape Seashell(Dice& dice);
Shape Crab();
// Afloat, looking towards -x.
Shape Duck();

}  // namespace pluvenna
