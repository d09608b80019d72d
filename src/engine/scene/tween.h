// The routine behind every change that takes a fixed time: a fade, a slide, a camera move.
#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace pluvenna {

// Calls `step` with the share of `seconds` that has passed, in this frame and in every later one. The last
// call gets exactly 1, and the routine ends in the frame after it.
Routine Tween(float seconds, std::function<void(float share)> step);

}  // namespace pluvenna
