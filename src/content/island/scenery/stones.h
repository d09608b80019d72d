// Rocks, peaks, crystals and bones. Each stands on the origin.
#pragma once

#include "content/kit/kit.h"

namespace pluvenna {

Shape Rock(float radius, Dice& dice, Color color = palette::kRock);
Shape Pebbles(Dice& dice);
// A big rock of that half size, capped with `cap` wherever it faces the sky.
Shape Boulder(Vec3 halfSize, Color color, Color cap, Dice& dice);
// A column with a level top.
Shape FlatStone(float radius, float height, Dice& dice);
// Grassy at its foot and snowy at its top.
Shape Peak(float radius, float height, Dice& dice);
// A block of that size with upright sides, handholds and a grassy top.
Shape ClimbingWall(Vec3 size, Dice& dice);

Shape Crystal(float height, Color color, Dice& dice);
Shape CrystalCluster(float height, Color color, Dice& dice);
// A dark rock with gems in it.
Shape Ore(float radius, Dice& dice);

Shape Menhir(float width, float height, Dice& dice);
// A menhir with one of four glowing signs on the side that faces -z.
Shape RuneStone(float width, float height, int sign, Color glow, Dice& dice);
// Two menhirs under a lintel.
Shape Trilithon(float span, float height, Dice& dice);
// Paved rounds: one inlaid with a flower of hearts, one with a glowing star.
Shape Dais(float radius);
Shape RuneCircle(float radius, Color glow);

// A horned dinosaur about 4 long, which looks towards -x.
Shape Skeleton();
// Ribs that stick out of a heap of earth.
Shape BuriedRibs();
Shape Bone(Dice& dice);
// A spiral shell that faces the camera.
Shape Ammonite(float radius);

}  // namespace pluvenna
