// Repeatable irregularity for models. Art draws on this and never on the game's random source, so it
// looks the same in every run and building it leaves the game's draws alone.
#pragma once

#include <cstdint>

#include "base/math.h"

namespace pluvenna {

// Smooth noise from -1 to 1, with features about one unit across.
float Noise(Vec3 position, int seed = 0);

// A fixed sequence of numbers for each seed.
class Dice {
 public:
  explicit Dice(int seed);

  float Between(float low, float high);
  // From 0 to count - 1.
  int Below(int count);

 private:
  std::uint32_t state;
};

}  // namespace pluvenna
