// The chime that counts down to a reveal, shared by the magic tree and the creation bursts.
#pragma once

#include "engine/scene/routine.h"

namespace pluvenna {

inline constexpr int kChimeTicks = 3;
inline constexpr float kSoftTickVolume = 0.3f;

// `count` ticks, one after the other, and then the fanfare.
Routine PlayNumaberSound(int count, float tickVolume);

}  // namespace pluvenna
