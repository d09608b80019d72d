#include "base/random.h"

namespace pluvenna {

// The SplitMix64 sequence: every seed is a good one, and it is the same on every platform.
std::uint64_t Random::Next() {
  std::uint64_t z = state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int Random::Int(int least, int limit) {
  if (limit <= least) return least;
  const std::uint64_t span = std::int64_t{limit} - least;
  return static_cast<int>(least + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float least, float most) {
  constexpr int kBits = 24;
  return Lerp(least, most, static_cast<float>(Next() >> (64 - kBits)) / (1 << kBits));
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (SqrLength(point) <= 1) return point;
  }
}

Random& SharedRandom() {
  static Random shared(1);
  return shared;
}

}  // namespace pluvenna
