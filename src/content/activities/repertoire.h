// What a slime can do at each activity spot. A script plays to the camera, so it is staged once for every
// spot, from the way that spot faces.
#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "world/objects/activity_ctrl.h"

namespace pluvenna {

struct SpotRepertoire {
  // By animation index. Their names are the animator states, and saved games hold them.
  std::vector<Clip> clips;
  // In the order that the clips' events go by.
  std::vector<Parts> props;
};

// In the order of map::kSpots.
const std::vector<SpotRepertoire>& SpotRepertoires();

}  // namespace pluvenna
