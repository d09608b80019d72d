/*
 * Derives repeatable values from integers by stirring their bits. Noise hashes the eight lattice
 * corners around a position and blends them, while Dice advances a counter and stirs it for each
 * draw.
 */
#include "content/kit/noise.h"

#include <algorithm>

namespace pluvenna {
namespace {

// Odd multipliers with well-spread bits.
constexpr std::uint32_t kStride = 0x9E3779B1;
constexpr std::uint32_t kStirA = 0x85EBCA77;
constexpr std::uint32_t kStirB = 0xC2B2AE3D;

std::uint32_t Stir(std::uint32_t bits) {
  bits = (bits ^ (bits >> 15)) * kStirA;
  bits = (bits ^ (bits >> 13)) * kStirB;
  return bits ^ (bits >> 16);
}

// The upper 24 bits fit a float exactly, so the result stays below 1.
float Fraction(std::uint32_t bits) { return static_cast<float>(bits >> 8) / (1 << 24); }

float LatticeValue(glm::ivec3 cell, int seed) {
  std::uint32_t bits = 0;
  for (int part : {seed, cell.x, cell.y, cell.z}) {
    // Stirring after each part makes order count, so cells (1, 2, 0) and (2, 1, 0) are hashed
    // differently.
    bits = Stir(bits + kStride + static_cast<std::uint32_t>(part));
  }
  return Fraction(bits) * 2 - 1;
}

}  // namespace

float Noise(Vec3 position, int seed) {
  // Rounding down also works below zero: -0.3 lies 0.7 into cell -1.
  const Vec3 corner = glm::floor(position);
  const Vec3 blend = glm::smoothstep(0.0f, 1.0f, position - corner);
  const auto alongX = [&](int y, int z) {
    const glm::ivec3 cell = glm::ivec3(corner) + glm::ivec3(0, y, z);
    return glm::mix(LatticeValue(cell, seed), LatticeValue(cell + glm::ivec3(1, 0, 0), seed), blend.x);
  };
  const auto alongY = [&](int z) { return glm::mix(alongX(0, z), alongX(1, z), blend.y); };
  return glm::mix(alongY(0), alongY(1), blend.z);
}

Dice::Dice(int seed) : state(Stir(static_cast<std::uint32_t>(seed))) {}

float Dice::Between(float low, float high) {
  state += kStride;
  return glm::mix(low, high, Fraction(Stir(state)));
}

int Dice::Below(int count) {
  // The minimum guards against rounding up to count, which must be at least 1.
  return std::min(count - 1, static_cast<int>(Between(0, static_cast<float>(count))));
}

}  // namespace pluvenna
