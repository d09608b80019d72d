// Trees and bushes. Each stands on the origin and takes its irregularities from the dice.
#pragma once

#include "content/kit/kit.h"

namespace pluvenna {

// The colours of a crown, from its shaded underside to its sunlit top.
struct Foliage {
  Color shade, light;
};

namespace foliage {

inline constexpr Foliage kGreen{Color::Hex(0x2F9464), Color::Hex(0x96DE6A)};
inline constexpr Foliage kLime{Color::Hex(0x69B858), Color::Hex(0xDAF07E)};
inline constexpr Foliage kBlossom{Color::Hex(0xF587B2), Color::Hex(0xFFDCE8)};
inline constexpr Foliage kWisteria{Color::Hex(0xA184E0), Color::Hex(0xE6D2FF)};
inline constexpr Foliage kAutumn{Color::Hex(0xF07F4A), Color::Hex(0xFFD56E)};
inline constexpr Foliage kFir{Color::Hex(0x2F8F72), Color::Hex(0x74CF8C)};
inline constexpr Foliage kTeal{Color::Hex(0x2F9A94), Color::Hex(0x8CE6C4)};
inline constexpr Foliage kSpruce{Color::Hex(0x2E8C8C), Color::Hex(0x9BE0C8)};

}  // namespace foliage

Shape RoundTree(float height, Foliage foliage, Dice& dice);
Shape FruitTree(float height, Color fruit, Dice& dice);
// Tall and slim, with a pale trunk.
Shape Poplar(float height, Foliage foliage, Dice& dice);
Shape Pine(float height, Foliage foliage, Dice& dice);
// Leans towards +x by `lean` degrees.
Shape Palm(float height, float lean, Dice& dice);
Shape Bush(float radius, Foliage foliage, Dice& dice);
Shape BerryBush(float radius, Color berry, Dice& dice);
Shape Cactus(float height);

Shape Stump(float radius, float height);
// Lies along z, so that its cut end shows.
Shape CutLog(float radius, float length);

}  // namespace pluvenna
