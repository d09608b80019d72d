// An activity spot. A slime works at its node's position, turned as the node is.
#pragma once

#include <string>
#include <vector>

#include "data/activity_spots.h"
#include "engine/scene/component.h"

namespace pluvenna {

class ActivityCtrl : public Component {
 public:
  static constexpr int kCertain = 1000;

  // The activity and the spot within it, as numbers and as keys.
  int index = 0;
  int subIndex = 0;
  std::string strIndex;
  std::string strSubIndex;
  std::vector<ActivityAnimData> animData;
  std::vector<std::string> anim;
  std::vector<Parts> parts;

  // Throws std::invalid_argument unless the thresholds rise to kCertain, so that every draw has a winner.
  void CheckThresholds() const;
};

}  // namespace pluvenna
