/*
 * Computes progress with closed formulas, of which only the bounce needs two pieces, split at its
 * first landing.
 */
#include "engine/animation/ease.h"

#include <cmath>

#include "base/math.h"

namespace pluvenna {
namespace {

constexpr float kOvershoot = 1.7f;
constexpr float kWobbles = 2.5f;
// A bounce first lands at this fraction, then rebounds twice.
constexpr float kFirstLanding = 0.45f;
constexpr float kReboundHeight = 0.4f;

float Bounced(float fraction) {
  if (fraction < kFirstLanding) return fraction * fraction / (kFirstLanding * kFirstLanding);
  const float after = (fraction - kFirstLanding) / (1 - kFirstLanding);
  // The sine's full turn, made positive, gives two arcs that touch 1 at their ends. The shrinking
  // factor makes the second lower: progress dips to about 0.7, then 0.9.
  return 1 - kReboundHeight * (1 - after) * std::abs(std::sin(after * kTau));
}

}  // namespace

float Eased(Ease ease, float fraction) {
  const float rest = 1 - fraction;
  switch (ease) {
    case Ease::Smooth: return fraction * fraction * (3 - 2 * fraction);
    case Ease::In: return fraction * fraction;
    case Ease::Out: return 1 - rest * rest;
    // Gives 0 at the start, passes 1 at a fraction of about 0.37 and returns to it at the end.
    case Ease::Back: return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
    case Ease::Elastic: return 1 - rest * rest * rest * std::cos(fraction * kWobbles * kTau);
    case Ease::Bounce: return Bounced(fraction);
    case Ease::Step: return fraction < 1 ? 0.0f : 1.0f;
    case Ease::Linear:
    case Ease::Spline: break;
  }
  return fraction;
}

}  // namespace pluvenna
