// Base of the rows of the skills panel. Each sells the next level of something whose level the server keeps.
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>

#include "screens/menu/price_row.h"

namespace pluvenna {

class LevelRow : public PriceRow {
 protected:
  // The value in force at `level`, or the one that the first level would bring.
  template <class Levels>
  static int ValueInForce(const Levels& levels, int level) {
    return levels[std::clamp<int>(level, 1, levels.size()) - 1].value;
  }

  bool MayAct() const { return internet && poss && !clickCheck; }

  // The game was online at the last redraw.
  bool internet = false;
  // A purchase for hearts is under way.
  bool clickCheck = false;
};

// Buys the next level of a skill or an upgrade, and redraws the panel when the server has answered.
void RequestLevel(const Tracked& buyer, std::string_view action, int index, const Price& price,
                  std::function<void()> answered);

}  // namespace pluvenna
