// The scene in which the game is played.
#pragma once

#include "engine/scene/node.h"

namespace pluvenna {

Routine BuildIslandScene(Node& scene);

}  // namespace pluvenna
