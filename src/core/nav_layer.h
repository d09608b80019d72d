// The areas that the island's navigation mesh is cut into.
#pragma once

#include <initializer_list>

#include "engine/navigation/nav_geometry.h"

namespace pluvenna {

struct NAV_LAYER {
  enum : int {
    Walkable = kWalkableArea,
    NotWalkable = kNotWalkableArea,
    Jump = kJumpArea,
    // clang-format off
    BG1, BG2, BG3, BG4, BG5, BG6, BG7, BG8, BG9, BG10,
    BG11, BG12, BG13, BG14, BG15, BG16, BG17, BG18, BG19, BG20,
    // clang-format on
    Building = 27,
    BuildingEntry,
    Pot,
  };

  // The land that a background level opens.
  static constexpr int OfLevel(int level) { return BG1 + level; }

  static constexpr AreaMask Lands(std::initializer_list<int> levels) {
    AreaMask mask = 0;
    for (const int level : levels) mask |= AreaBit(OfLevel(level));
    return mask;
  }
};

enum class NAV_LAYER_TYPE { DEFAULT, BUILDING_IN, BUILDING_OUT };

}  // namespace pluvenna
