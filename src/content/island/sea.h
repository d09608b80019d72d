// The open sea with what lies and moves in it, and the look that it shares with the pieces' own water.
#pragma once

#include "engine/graphics/material.h"

namespace pluvenna {

class Node;
class WaterPropertyBlockSetter;

// Shows nothing sensible without the properties of a WaterPropertyBlockSetter.
const MaterialPtr& WaterMaterial();

// Other water surfaces are to be added to the setter that is returned, before it wakes.
WaterPropertyBlockSetter& BuildSea(Node& parent);

}  // namespace pluvenna
