// The magic tree itself: small while it rests, and the animator that grows it for a birth and shrinks it
// again.
#pragma once

#include "base/math.h"

namespace pluvenna {

class Animator;
class Node;

// The middle of the crown, from the foot of the trunk.
inline constexpr Vec3 kMagicCrownCenter{0, 3.5f, 0};

// A child that stands on the origin of `parent`. Its animator has the states "Show" and "Hide".
Animator& BuildMagicTreeModel(Node& parent);

// The same tree between births, as one mesh. "Show" begins in its pose and "Hide" ends in it.
Node& BuildRestingTree(Node& parent);

}  // namespace pluvenna
