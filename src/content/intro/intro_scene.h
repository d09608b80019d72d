// The title screen.
#pragma once

#include "engine/scene/routine.h"

namespace pluvenna {

class Node;

Routine BuildIntroScene(Node& scene);

}  // namespace pluvenna
