// The looks of the activities' props.
#pragma once

#include "content/slimes/easel.h"
#include "content/slimes/slime_rig.h"

namespace pluvenna::props {

// Things that a hand holds: tools.cpp. The grip is at the origin, the shaft runs up and the working edge
// points along +z.
Shape SelfieCamera(const Clay& c);
Shape IceAxe(const Clay& c);
Shape Pickaxe(const Clay& c);
Shape Axe(const Clay& c);
Shape Shovel(const Clay& c);
Shape Brush(const Clay& c);
Shape Hammer(const Clay& c);
Shape Magnifier(const Clay& c);
Shape Hanky(const Clay& c);
Shape MilkBottle(const Clay& c);
Shape FishingRod(const Clay& c);

// The point of the rig that the fishing line runs to.
inline constexpr PARTS_PARENT kBobber = rig::kLooseA;
// On the easel of the rod; `bobber` is the world matrix of that point.
void DrawFishingLine(const Easel& easel, const Mat4& bobber);

// Everything else: finds.cpp. These face +z, and the ones that move go by their age in seconds.
Shape SwimRing(const Clay& c);
Shape Snapshot(const Clay& c);
Shape HairFlower(const Clay& c);
Shape Diamond(const Clay& c);
Shape SandHeap(const Clay& c);
Shape Coin(const Clay& c);
Shape Mushroom(const Clay& c);
void DrawExclamation(const Easel& easel, float age);
void DrawFlag(const Easel& easel, float age);
// A string of fish that hangs from the origin.
void DrawCatch(const Easel& easel, float age);
// Its jaws are at the origin.
void DrawShark(const Easel& easel, float age);
void DrawRainCloud(const Easel& easel, float age);
void DrawMushroomCrop(const Easel& easel, float age);
void DrawRuneBlast(const Easel& easel, float age);

}  // namespace pluvenna::props
