// An activity spot. A slime works at its node's position, turned as the node is.
#pragma once

#include <string>
#include <vector>

#include "data/slime_enums.h"
#include "engine/scene/component.h"

namespace pluvenna {

struct ActivityAnimData {
  int index = 0;
  // The state of the slime's animator.
  std::string anim;
  // Its cumulative threshold, out of ActivityCtrl::kCertain.
  int percent = 0;
};

// A prop, and where on the slime it is attached.
struct Parts {
  PARTS_PARENT partsParent{};
  PARTS parts{};
};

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
