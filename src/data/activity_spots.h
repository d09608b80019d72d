// The sixteen activity spots, and what the island's content says about each of them.
#pragma once

#include <array>
#include <string>

#include "data/slime_enums.h"
#include "data/table_sizes.h"

namespace pluvenna {

// The number of spots that each background opens.
inline constexpr std::array<int, kBackgroundCount> kActivitySpotCounts{2, 1, 2, 1, 3, 2, 1, 1, 2, 1};

// The number of animations, each with its photo-book caption, that each background's activity has.
inline constexpr std::array<int, kBackgroundCount> kActivityAnimationCounts{2, 1, 2, 2, 2, 2, 2, 3, 3, 2};

// One spot that a background opens.
struct AdminActivityData {
  int index = 0;
  int subIndex = 0;
  int useHeartCount = 0;
};

// One of the animations that a spot offers.
struct ActivityAnimData {
  int index = 0;
  std::string anim;
  // A draw from 0 to 999 takes the first choice whose threshold is greater, so the last one is 1000.
  int percent = 0;
};

// One prop that an activity attaches to its slime.
struct Parts {
  PARTS_PARENT partsParent = PARTS_PARENT::SLIME_01;
  PARTS parts = PARTS::TUBE;
};

}  // namespace pluvenna
