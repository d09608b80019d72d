// The magic tree itself: its model, and the animator that grows it and puts it away again.
#pragma once

#include "base/math.h"

namespace pluvenna {

class Animator;
class Node;

// The middle of the crown, from the foot of the trunk.
inline constexpr Vec3 kMagicCrownCenter{0, 3.5f, 0};

// A child that stands on the origin of `parent`. Its animator has the states "Show" and "Hide".
Animator& BuildMagicTreeModel(Node& parent);

}  // namespace pluvenna
