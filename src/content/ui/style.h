// The colours, text styles, button faces and measures that every window shares.
#pragma once

#include "content/kit/palette.h"
#include "engine/ui/text_layout.h"

namespace pluvenna::style {

inline constexpr Color kInk = palette::kCocoa;
inline constexpr Color kSoftInk = Color::Hex(0x866C54);
inline constexpr Color kPaper = palette::kCream;
inline constexpr Color kSand = Color::Hex(0xF5E8CC);
inline constexpr Color kDark = Color::Hex(0x6E5747);
inline constexpr Color kDim = Color::Hex(0x33263A, 0.55f);

// Tints for banners, bars and plates.
inline constexpr Color kRose = Color::Hex(0xFF7FA3);
inline constexpr Color kSun = Color::Hex(0xFFC94A);
inline constexpr Color kLime = Color::Hex(0x86D660);
inline constexpr Color kAqua = Color::Hex(0x5ED6C4);
inline constexpr Color kSky = Color::Hex(0x66C6FA);
inline constexpr Color kViolet = Color::Hex(0xB28EF5);

// The wash of a tint behind an icon.
constexpr Color Pale(Color tint) { return Lerp(tint, kWhite, 0.72f); }

// The typeface is thickened a little, to match the plump icons.
inline constexpr float kBold = 0.008f;
inline constexpr float kHeavy = 0.02f;

// On cards. Vary them with Sized, Colored, Left, Top, OneLine and Outlined.
inline constexpr TextStyle kHeading{.size = 44, .color = kInk, .weight = kHeavy, .wrap = false};
inline constexpr TextStyle kBody{.size = 40, .color = kInk, .weight = kBold};
inline constexpr TextStyle kDetail{.size = 34, .color = kSoftInk, .weight = kBold};
// On a dark inset.
inline constexpr TextStyle kLight{.size = 34, .color = kWhite, .weight = kBold, .wrap = false};
// White with an outline: on buttons, bars and banners, and over the world.
inline constexpr TextStyle kCaption{
    .size = 42, .weight = kHeavy, .outline = 4, .outlineColor = kInk, .wrap = false};
inline constexpr TextStyle kSmallCaption = kCaption.Sized(34).Outlined(3.5f, kInk);
inline constexpr TextStyle kTitle = kCaption.Sized(56).Outlined(5, kInk);

// Button faces, by sprite name.
inline constexpr const char* kGreen = "button_green";
inline constexpr const char* kPurple = "button_purple";
inline constexpr const char* kRed = "button_red";
inline constexpr const char* kYellow = "button_yellow";
inline constexpr const char* kBlue = "button_blue";
inline constexpr const char* kCream = "button_cream";
inline constexpr const char* kOff = "button_off";
inline constexpr const char* kOffLight = "button_off_light";
inline constexpr const char* kOffDark = "button_off_dark";

// Between a card's edge and its contents, and between neighbours.
inline constexpr float kMargin = 36;
inline constexpr float kGap = 16;
// Kept free at the top of a card that has a title.
inline constexpr float kTitleRoom = 96;

}  // namespace pluvenna::style
