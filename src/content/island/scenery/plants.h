// Flowers, grasses and mushrooms. The small ones are a few flat faces turned to the camera, which never
// turns, so a field of them costs less than one tree.
#pragma once

#include <vector>

#include "content/kit/kit.h"

namespace pluvenna {

Shape GrassTuft(Dice& dice);
Shape Flower(Color petal, Dice& dice);
// A flower in any of the meadow's colours.
Shape WildFlower(Dice& dice);
Shape Tulip(Color petal, Dice& dice);
Shape Lavender(Dice& dice);
Shape Sunflower(Dice& dice);
Shape Fern(Dice& dice);
Shape Reeds(Dice& dice);
Shape LilyPad(Dice& dice);
Shape WaterLily(Dice& dice);

Shape Toadstool(float height, Color cap, Dice& dice);
// Spotted, with gills, and leaning towards +x by `lean` degrees.
Shape GiantMushroom(float height, float capRadius, Color cap, float lean, Dice& dice);

// A heart-shaped arch, set with flowers, to stand in front of.
Shape RoseArch(float width, Dice& dice);

}  // namespace pluvenna
