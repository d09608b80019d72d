// The markers that slimes wander between. GameManager reads them at start-up.
#pragma once

#include <vector>

#include "data/slime_enums.h"
#include "engine/scene/component.h"

namespace pluvenna {

// One wander point, at its node's position.
class RandomGroupCtrl : public Component {
 public:
  AREA area = AREA::ONE;
};

class RandomPositionGroup : public Component {
 public:
  std::vector<RandomGroupCtrl*> randomGroup;
};

}  // namespace pluvenna
