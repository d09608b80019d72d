// Bridges, fences, jetties and the other things of planks and posts.
#pragma once

#include <vector>

#include "content/kit/kit.h"

namespace pluvenna {

// These are made in place, between the points that they are given.
Shape Footbridge(const std::vector<Vec3>& deck, float width, Color railing);
Shape Steps(Vec3 bottom, Vec3 top, float width, Color color);
Shape RailFence(const std::vector<Vec3>& feet, Color color);
// Planks whose top runs from `from` to `to`, on piles.
Shape Boardwalk(Vec3 from, Vec3 to, float width);
Shape Rails(const std::vector<Vec3>& course);
// A string of pennants that sags between two poles.
Shape Bunting(Vec3 leftFoot, Vec3 rightFoot, float height);

// These stand on the origin.
Shape Signpost(Color board);
Shape Lantern();
Shape Bench(Color color);
Shape Crate(float size);
Shape Barrel();
Shape Flag(float height, Color color);
// The timbers round a dark doorway that faces the camera.
Shape MineEntrance();
Shape MineCart(Dice& dice);
Shape LogPile(int bottomRow);
Shape Campfire(Dice& dice);
// Floats with its waterline at y = 0 and its bow towards +x.
Shape RowingBoat(Color hull);
Shape SailingBoat(Color sail);

}  // namespace pluvenna
