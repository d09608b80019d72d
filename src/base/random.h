// Random numbers. The game draws all of its own from SharedRandom(), so a seed replays a whole run;
// art that must look the same every time makes its own generator from a fixed seed.
#pragma once

#include <cstdint>
#include <iterator>

#include "base/math.h"

namespace pluvenna {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  std::uint64_t Next();

  // From `least` up to, but never, `limit`; `least` when there is nothing between them.
  int Int(int least, int limit);

  float Float(float least = 0, float most = 1);
  Vec3 InsideUnitSphere();

  // One element of a container that is not empty.
  template <class Container>
  decltype(auto) Pick(Container& items) {
    return *std::next(std::begin(items), Int(0, static_cast<int>(std::size(items))));
  }

 private:
  std::uint64_t state;
};

// Main thread only. Reseed by assignment.
Random& SharedRandom();

}  // namespace pluvenna
