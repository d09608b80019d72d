// The geometry of land and water: flat tops, layered cliffs, beaches, shallows and falls.
//
// Water carries its distance from the shore in uv.x and the colour of its bed as its vertex colour.
#pragma once

#include <array>
#include <optional>

#include "content/island/terrain/outline.h"
#include "content/kit/palette.h"
#include "content/kit/shape.h"

namespace pluvenna {

// What a piece of land is made of.
struct Soil {
  // The alpha tells the ground shader how grassy it is: blades and daisies at 1, grains at 0.
  Color top;
  Color lip;
  std::array<Color, 3> strata;
};

namespace soil {

inline constexpr std::array<Color, 3> kEarth{palette::kEarth, Color::Hex(0xE3BC8A), Color::Hex(0xB07F5C)};
inline constexpr std::array<Color, 3> kStone{palette::kRock, Color::Hex(0xC6C2D2), Color::Hex(0x9693AC)};

inline constexpr Soil kMeadow{palette::kGrass, palette::kGrassDark, kEarth};
inline constexpr Soil kSpring{Color::Hex(0xB2E07A), Color::Hex(0x88C862), kEarth};
inline constexpr Soil kAlpine{Color::Hex(0x9CD786), Color::Hex(0x6FB970), kStone};
inline constexpr Soil kForest{Color::Hex(0x84C96C), Color::Hex(0x5DAB5C), kEarth};
inline constexpr Soil kMoss{Color::Hex(0x7ED0A0),
                            Color::Hex(0x52AE8C),
                            {Color::Hex(0xA9819A), Color::Hex(0xCBA5B4), Color::Hex(0x906C8C)}};
inline constexpr Soil kSlate{Color::Hex(0xCFC6DE, 0), Color::Hex(0xB2A8CA), kStone};
inline constexpr Soil kAmethyst{
    kMoss.top, kMoss.lip, {Color::Hex(0x9A8CC4), Color::Hex(0xBBAEDC), Color::Hex(0x8779B2)}};
inline constexpr Soil kClay{Color::Hex(0xEDBE86, 0),
                            Color::Hex(0xDCA068),
                            {Color::Hex(0xD98F62), Color::Hex(0xF3CFA0), Color::Hex(0xC47A58)}};
inline constexpr Soil kRedRock{Color::Hex(0xDE9A68, 0),
                               Color::Hex(0xC97E56),
                               {Color::Hex(0xB8684E), Color::Hex(0xCF8660), Color::Hex(0xA85C48)}};

}  // namespace soil

// The level top of a land, facing up, with the hole left out if there is one.
Shape Plateau(const Outline& edge, float height, const std::optional<Outline>& hole = std::nullopt);

// The overhanging turf and the strata under it, facing out of `edge`.
Shape Cliff(const Outline& edge, float top, float bottom, const Soil& soil);

// Sand that runs down from `edge` and meets the sea kBeachWidth further out.
inline constexpr float kBeachWidth = 0.8f;
Shape BeachSlope(const Outline& edge, float top);

// The pale, foaming water round a shore. It lies a hair above the open sea, and higher the nearer it is to
// land, so where two overlap the depth test shows the one whose shore is closer.
inline constexpr float kShallowsWidth = 3.6f;
Shape Shallows(const Outline& shore);
// The same round something that stands in the sea, with foam but hardly any pale water.
Shape Ripples(Vec2 centre, float radius);
// A patch of pale water with no land in it.
Shape Shoal(Vec2 centre, float radius);

Shape PoolSurface(const Outline& bank, float level);
// A thin sheet of water on top of the ground.
Shape Stream(const Outline& bank, float level);
// Falls towards the camera from `brink`, down to the height `foot`.
Shape Waterfall(Vec3 brink, float width, float foot);

}  // namespace pluvenna
