#include "device/smoothing_governor.h"

#include <algorithm>

namespace pluvenna {
namespace {

// Further apart than anti-aliasing's cost, so that one change never calls for the opposite one.
constexpr std::chrono::milliseconds kTooSlow{28};
constexpr std::chrono::milliseconds kTimeToSpare{10};

constexpr int kVotesToChange = 60;

}  // namespace

void SmoothingGovernor::Observe(Duration painting) {
  const bool forChange = affordable ? painting > kTooSlow : painting < kTimeToSpare;
  votes = std::max(votes + (forChange ? 1 : -1), 0);
  if (votes < kVotesToChange) return;
  affordable = !affordable;
  votes = 0;
}

}  // namespace pluvenna
