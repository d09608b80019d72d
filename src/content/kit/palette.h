// The colours that the island's models share, so that everything on it looks like one set of toys.
#pragma once

#include "base/color.h"

namespace pluvenna::palette {

// Defines the models' shared colours as compile-time constants, so changing one recolours whatever
// is built with it. They run from ground, water and air through plants and materials to accents
// and paints. Where a colour has a dark partner, that partner is lower in all three channels, so
// the pair can shade one surface; kRockLight is likewise higher than kRock.
inline constexpr Color kGrass = Color::Hex(0x9BD770);
inline constexpr Color kGrassDark = Color::Hex(0x74BD5E);
inline constexpr Color kSand = Color::Hex(0xF6E3B0);
inline constexpr Color kEarth = Color::Hex(0xC08F62);
inline constexpr Color kRock = Color::Hex(0xA9A6B8);
inline constexpr Color kRockLight = Color::Hex(0xD3D0DC);
inline constexpr Color kRockDark = Color::Hex(0x87849E);
inline constexpr Color kSea = Color::Hex(0x63D3DC);
inline constexpr Color kSky = Color::Hex(0x8FD3FF);
inline constexpr Color kFog = Color::Hex(0xFFF8E1);

// Growing things and raw materials, with darker partners for leaf and wood.
inline constexpr Color kLeaf = Color::Hex(0x8FD96A);
inline constexpr Color kLeafDark = Color::Hex(0x459F62);
inline constexpr Color kBark = Color::Hex(0x9A6B4B);
inline constexpr Color kWood = Color::Hex(0xE2B57C);
inline constexpr Color kWoodDark = Color::Hex(0xB58456);
inline constexpr Color kBone = Color::Hex(0xFFF4DC);
inline constexpr Color kMetal = Color::Hex(0xC5CEDC);
inline constexpr Color kGold = Color::Hex(0xFFCE4A);

// Saturated or pink accents, kept apart from the paints below.
inline constexpr Color kBlossom = Color::Hex(0xFFB7CF);
inline constexpr Color kHeart = Color::Hex(0xFF5C8A);
inline constexpr Color kGem = Color::Hex(0x5CC8FF);

// Paints for whatever was made by hand: rides, props, roofs.
inline constexpr Color kCream = Color::Hex(0xFFF9EC);
// The darkest of these paints, while kCream is the palest.
inline constexpr Color kCocoa = Color::Hex(0x5B4636);
inline constexpr Color kCoral = Color::Hex(0xFF7B72);
inline constexpr Color kOrange = Color::Hex(0xFFAB5C);
inline constexpr Color kYellow = Color::Hex(0xFFE270);
inline constexpr Color kMint = Color::Hex(0x8CE6C4);
inline constexpr Color kBlue = Color::Hex(0x74B4F5);
inline constexpr Color kLilac = Color::Hex(0xBFA2F2);

}  // namespace pluvenna::palette
