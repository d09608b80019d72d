// The animator states of every slime, on the island and in the intro.
#pragma once

#include <memory>

namespace pluvenna {

class AnimatorController;

// The states of SLIMEANIM, the activities' animations and the intro's "Jump". It starts in "Idle".
const std::shared_ptr<const AnimatorController>& SlimeAnimations();

}  // namespace pluvenna
