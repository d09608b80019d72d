/*
 * Records a fade's two ends, length and start time, and computes the opacity on demand, so a new
 * fade begins from the value then showing.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/time.h"

namespace pluvenna {

void Graphic::CrossFadeAlpha(float target, float seconds) {
  fadeFrom = FadeAlpha();
  fadeTo = target;
  fadeLength = seconds;
  fadeStart = Time::Now();
}

float Graphic::FadeAlpha() const {
  if (fadeLength <= 0) return fadeTo;
  return Lerp(fadeFrom, fadeTo, static_cast<float>(Time::Now() - fadeStart) / fadeLength);
}

}  // namespace pluvenna
