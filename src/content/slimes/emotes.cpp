/*
 * Keeps a list of short-lived effects and draws each from its age alone, so no motion is stored
 * between frames. Throw adds a flight; Submit turns its age into a share of its life, looks up the
 * style and calls that style's drawing function. The figures are static inside the functions that
 * use them, so their meshes are built once, at first use. Submit is const and merely skips spent
 * flights; the next Throw erases them.
 */
#include "content/slimes/emotes.h"

#include <array>
#include <cmath>

#include "content/slimes/easel.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace pluvenna {
namespace {

using namespace palette;

// Emotes are drawn along the world's axes, where flat figures face the camera. `t` runs from 0 to 1.

constexpr Color kWater = Hex(0xD6F6FF);

Vec3 Outwards(float turns) { return {std::cos(turns * kTau), 0, std::sin(turns * kTau)}; }

// The i-th of `count` things that are tossed out in a ring and fall back.
Vec3 Tossed(int i, int count, float t, float reach, float height) {
  // Cycles through 0.7, 1 and 0.85, so neighbours fly differently. The factor 4t(1 - t) peaks at 1
  // when t is a half, where a thing of vigour 1 is at full height and half its reach.
  const float vigour = 0.7f + 0.15f * (i * 2 % 3);
  return (Outwards((i + 0.3f) / count) * reach * t + kUp * height * 4.0f * t * (1 - t)) * vigour;
}

// Three things drift up past the head one after another.
void DrawRising(const Easel& easel, const Figure& figure, float t, const std::array<Color, 3>& colors) {
  constexpr std::array kLanes{-0.46f, 0.48f, -0.28f};
  for (int i = 0; i < 3; ++i) {
    // The turns overlap: 0 to 0.6, 0.2 to 0.8 and 0.4 to 1. Swell is 0 before a turn starts, and
    // Draw skips a figure of that size.
    const float own = InverseLerp(i * 0.2f, 0.6f + i * 0.2f, t), sway = Wave(own, 1);
    easel.Draw(
        figure,
        {{kLanes[i] + 0.04f * sway, 0.2f + 0.07f * i + 0.34f * own, -0.2f}, {0, 0, 14 * sway}, Swell(own)},
        colors[i]);
  }
}

const Figure& Pebble() {
  static const Figure pebble([](const Clay& c) { return Glowing(c.Ball(0.1f).Scaled(0.5f), 0.6f); });
  return pebble;
}

void DrawRipple(const Easel& easel, float t) {
  static const Figure ring([](const Clay& c) { return Glowing(c.Hoop(0.465f, 0.5f).TurnedX(90)); });
  // The hoop's outer radius is 0.5, so the size is its width: 0.8 at first and 1.55 at the end.
  // The square root makes it spread fast and then slow.
  easel.Draw(ring, {.size = 0.8f + 0.75f * std::sqrt(t)}, Lerp(kWhite, kSea, t * t));
}

void DrawSplash(const Easel& easel, float t) {
  constexpr int kDrops = 10;
  for (int i = 0; i < kDrops; ++i) {
    easel.Draw(Pebble(),
               {.at = Outwards((i + 0.3f) / kDrops) * 0.25f + Tossed(i, kDrops, t, 0.55f, 0.62f),
                .size = (0.6f + 0.2f * (i % 3)) * Swell(t)},
               kWater);
  }
  DrawRipple(easel, t);
}

void DrawDust(const Easel& easel, float t) {
  constexpr int kPuffs = 8;
  for (int i = 0; i < kPuffs; ++i) {
    const Vec3 at = Outwards((i + 0.5f) / kPuffs) * (0.36f + 0.3f * std::sqrt(t)) + kUp * (0.08f * t - 0.1f);
    easel.Draw(Pebble(), {.at = at, .size = (1.2f + 0.5f * (i % 2)) * Swell(t)}, kCream);
  }
}

void DrawChips(const Easel& easel, float t) {
  static const Figure chip([](const Clay&) { return Glowing(Icosphere(0.04f, 0).Flat(), 0.4f); });
  constexpr int kChips = 6;
  for (int i = 0; i < kChips; ++i) {
    easel.Draw(chip, {Tossed(i, kChips, t, 0.42f, 0.34f), {400 * t, i * 60, 0}, Swell(t)},
               i % 2 ? kCream : kWood);
  }
}

void DrawSparkle(const Easel& easel, float t) {
  static const Figure glint([](const Clay& c) { return Glowing(c.Star(0.085f, 4)); });
  constexpr int kGlints = 5;
  for (int i = 0; i < kGlints; ++i) {
    const Vec3 ray = Outwards(0.07f + static_cast<float>(i) / kGlints) * (0.16f + 0.2f * std::sqrt(t));
    // The ring's z serves as height here, which stands the ring upright to face the camera.
    easel.Draw(glint, {{ray.x, ray.z + 0.1f, -0.3f}, {0, 0, 90 * t}, Swell(t) * (1 - 0.3f * (i % 2))},
               i % 2 ? kWhite : kYellow);
  }
}

void DrawHearts(const Easel& easel, float t) {
  static const Figure heart([](const Clay& c) { return Glowing(Glossy(c.Heart(0.16f)), 0.6f); });
  DrawRising(easel, heart, t, {kHeart, kHeart, kBlossom});
}

void DrawNotes(const Easel& easel, float t) {
  static const Figure note([](const Clay& c) {
    const Shape stem = c.Limb({{0.036f, 0, 0}, {0.036f, 0.15f, 0}}, 0.011f) +
                       c.Limb({{0.036f, 0.15f, 0}, {0.09f, 0.11f, 0}}, 0.016f);
    return Glowing(c.Ball({0.046f, 0.036f, 0.03f}) + stem, 0.7f);
  });
  DrawRising(easel, note, t, {kHeart, kYellow, kLilac});
}

void DrawSweat(const Easel& easel, float t) {
  static const Figure drop([](const Clay& c) { return Glowing(Glossy(c.Drop(0.038f)), 0.6f); });
  for (float side : {-1.0f, -0.6f, 0.9f}) {
    // The height gains t * (0.5 - 0.65t), so a drop peaks near t = 0.38, passes its starting
    // height again at 0.77 and ends 0.15 below it.
    const Vec3 at{side * (0.3f + 0.36f * t), 0.62f - 0.25f * std::abs(side) + t * (0.5f - 0.65f * t), -0.12f};
    easel.Draw(drop, {at, {0, 0, side * (130 - 110 * t)}, Swell(t)}, kSky);
  }
}

void DrawDizzy(const Easel& easel, float t) {
  static const Figure star([](const Clay& c) { return Glowing(c.Star(0.075f), 0.6f); });
  constexpr int kStars = 4;
  for (int i = 0; i < kStars; ++i) {
    const Vec3 at = Outwards(3 * t + static_cast<float>(i) / kStars) * 0.36f + kUp * 0.44f;
    // Taking the lower of the two grows the stars in the first 6% of the time and shrinks them in
    // the last, about 0.2 of the 3.6 seconds each.
    easel.Draw(star, {at, {0, 0, 500 * t}, std::min(PopIn(t, 0.06f), PopIn(1 - t, 0.06f))}, kYellow);
  }
}

void DrawRunes(const Easel& easel, float t) {
  static const Figure rune([](const Clay& c) {
    constexpr float kLine = 0.026f;
    return Glowing(c.Hoop(0.04f, 0.04f + kLine) + c.Stroke({{0, -0.11f}, {0, 0.11f}}, kLine) +
                   c.Stroke({{0, 0.11f}, {0.06f, 0.135f}}, kLine));
  });
  for (int i = 0; i < 3; ++i) {
    const float own = InverseLerp(i * 0.18f, 0.64f + i * 0.18f, t);
    easel.Draw(rune, {{(i - 1) * 0.17f, 0.42f * own, -0.25f}, {0, 0, i * 125 + 40 * own}, Swell(own)},
               i == 1 ? kBlossom : Hex(0x8FFFF0));
  }
}

struct Style {
  void (*draw)(const Easel&, float t);
  float seconds;
  // It moves along with its source, instead of staying where it began.
  bool follows;
};

// By Emote.
constexpr std::array<Style, 10> kStyles{{
    {DrawRipple, 1.3f, false},
    {DrawSplash, 0.75f, false},
    {DrawDust, 0.55f, false},
    {DrawChips, 0.5f, false},
    {DrawSparkle, 0.7f, true},
    {DrawHearts, 1.8f, true},
    {DrawNotes, 2.2f, true},
    {DrawSweat, 0.8f, true},
    {DrawDizzy, 3.6f, true},
    {DrawRunes, 2.2f, false},
}};

// Rows are found by position, so they have to keep the order of the enum. A value past the last
// row makes at() throw.
const Style& StyleOf(Emote emote) { return kStyles.at(static_cast<size_t>(emote)); }

}  // namespace

float Emotes::Flight::Progress() const {
  // Subtracting in double before narrowing keeps short ages exact however long the clock has run.
  // The result goes on past 1, which is how Throw and Submit tell that a flight is over.
  return static_cast<float>(Time::Now() - began) / StyleOf(emote).seconds;
}

void Emotes::Throw(Emote emote, Node& source) {
  std::erase_if(flights, [](const Flight& flight) { return flight.Progress() >= 1; });
  flights.push_back({emote, &source, source.Position(), Time::Now()});
}

void Emotes::Submit(DrawList& list) const {
  for (const Flight& flight : flights) {
    if (flight.Progress() >= 1) continue;
    const Style& style = StyleOf(flight.emote);
    // A follower falls back to its starting point when its handle is empty.
    const Vec3 origin = style.follows && flight.source ? flight.source->Position() : flight.origin;
    const Easel easel(list, Compose(origin, kNoRotation, Vec3(1)));
    // The drawing functions don't check for a target themselves, so InSight guards them. Emotes
    // that look small are left out altogether.
    if (easel.InSight() && easel.Near()) style.draw(easel, flight.Progress());
  }
}

}  // namespace pluvenna
