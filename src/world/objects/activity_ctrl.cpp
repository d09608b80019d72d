/*
 * Checks that a spot's animation thresholds never fall and that the last is exactly 1000.
 */
#include "world/objects/activity_ctrl.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace pluvenna {

void ActivityCtrl::CheckThresholds() const {
  const bool rising = std::is_sorted(animData.begin(), animData.end(),
                                     [](const auto& a, const auto& b) { return a.percent < b.percent; });
  // An empty list counts as sorted, so it is tested by itself, before back() is read.
  if (!rising || animData.empty() || animData.back().percent != kCertain) {
    throw std::invalid_argument(
        fmt::format("The thresholds of spot {} of activity {} must rise to {}.", subIndex, index, kCertain));
  }
}

}  // namespace pluvenna
