/*
 * Builds the whole distance as one mesh: two mountain ranges, the clouds and a coloured sheet
 * behind them. The dice have fixed seeds, so the same sky comes out each time, and the mesh and
 * material are made on the first call and shared by later ones. What the shader needs to tell the
 * parts apart travels in the vertices, as alpha and uv.
 */
#include "content/island/sky.h"

#include <cmath>

#include "content/island/map.h"
#include "content/kit/kit.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/node.h"

namespace pluvenna {
namespace {

constexpr float kSpan = 2 * map::kHorizon;
// Last of all, since everything hides it.
constexpr int kDrawOrder = 20;

Shape Backdrop() {
  struct Stop {
    float height;
    Color color;
  };
  constexpr Stop kStops[] = {{map::kSeaLevel, palette::kFog.WithAlpha(0)},
                             {14, Color::Hex(0xFFF0DC, 0.7f)},
                             {36, Color::Hex(0xD5F0F8)},
                             {66, Color::Hex(0xA5DEFF)},
                             {100, palette::kSky},
                             {260, Color::Hex(0x66B8FA)}};
  constexpr int kRows = std::size(kStops) - 1;
  // Rounds because v * kRows may land just below a whole number, where cutting off would pick the
  // stop beneath.
  const auto stopAt = [&](float v) { return kStops[std::lround(v * kRows)]; };
  Shape sky = Sheet(
      1, kRows, [&](float u, float v) { return Vec3((u - 0.5f) * kSpan, stopAt(v).height, map::kHorizon); });
  // Relies on the sheet storing its vertices row by row, two to a row, so that vertices 4 and 5
  // take the third stop.
  for (size_t i = 0; i < sky.vertices.size(); ++i) sky.vertices[i].color = kStops[i / 2].color;
  return sky;
}

// A row of round puffs on a flat base, 1 wide.
Shape Cloud(Dice& dice) {
  const int puffs = 4 + dice.Below(2);
  Shape cloud;
  for (int i = 0; i < puffs; ++i) {
    const float along = (i + 0.5f) / puffs, bulge = std::sin(along * kPi);
    const float radius = 0.06f + 0.13f * bulge * dice.Between(0.7f, 1.15f);
    std::vector<Vec2> outline = EllipseOutline(2.2f * radius, 2 * radius, 18);
    // Lifts the ellipse by 0.6 radii and presses what is still below zero up to it, which makes
    // the flat base.
    for (Vec2& corner : outline) corner.y = std::max(corner.y + radius * 0.6f, 0.0f);
    cloud += Polygon(outline).At((along - 0.5f) * 0.85f, 0, i * 0.005f);
  }
  return cloud.Gradient(Color::Hex(0xEAF0FC), kWhite);
}

Shape Clouds() {
  constexpr int kCount = 17;
  Dice dice(5);
  Shape clouds;
  for (int i = 0; i < kCount; ++i) {
    // The golden ratio spreads the heights evenly without a pattern.
    const float altitude = std::fmod(i * 0.618f, 1.0f);
    // The clouds start and end half a step from the edges of kSpan, so the spacing holds across
    // the seam too. Squaring favours low heights: an altitude of 0.5 gives 44.5, not 67. Each
    // cloud has a depth of its own.
    const Vec3 home(kSpan * ((i + 0.5f) / kCount - 0.5f), Lerp(22, 112, altitude * altitude),
                    map::kHorizon - 20 - 2.0f * i);
    Shape cloud = Cloud(dice).Scaled(Lerp(42, 70, altitude) * dice.Between(0.8f, 1.2f)).At(home);
    // All vertices of a cloud carry the same pair, so the shader can treat it as one piece.
    for (Vertex& vertex : cloud.vertices) vertex.uv = {home.x, Lerp(0.5f, 1.1f, altitude)};
    clouds += cloud;
  }
  return clouds;
}

// Flat peaks with a sunny and a shaded side, whose feet are lost in the fog.
Shape Range(float distance, float tallest, Color sunny, Color shaded, int seed) {
  Dice dice(seed);
  Shape range;
  for (float x = -distance; x < distance; x += tallest * dice.Between(0.9f, 1.7f)) {
    const float height = tallest * dice.Between(0.75f, 1) * (0.62f + 0.38f * Noise({x / 40, 0, 0}, seed));
    const float half = height * dice.Between(1.5f, 2.1f), kink = dice.Between(-0.12f, 0.2f);
    // Both halves use these three points, so the sunny and shaded sides meet without a gap.
    const Vec2 top(0, height), ridge(half * kink, height * 0.55f), foot(half * (kink + 0.15f), 0);
    const Shape left = Polygon(
        {{-half, 0}, {-half * 0.45f, height * 0.52f}, {-half * 0.1f, height * 0.96f}, top, ridge, foot});
    const Shape right =
        Polygon({foot, ridge, top, {half * 0.1f, height * 0.95f}, {half * 0.5f, height * 0.45f}, {half, 0}});
    const Shape peak = left.Painted(sunny) + right.Painted(shaded);
    range += peak.At(x, map::kSeaLevel, distance + dice.Between(0, 12));
  }
  // Alpha is 0 at height 0 and reaches 1 at 0.7 of `tallest`, which is 10.5 for a range of 15.
  for (Vertex& vertex : range.vertices) vertex.color.a = InverseLerp(0, tallest * 0.7f, vertex.position.y);
  return range;
}

}  // namespace

void BuildSky(Node& parent) {
  static const MaterialPtr material =
      MakeMaterial({.shader = "sky", .order = kDrawOrder, .properties = {{"_DriftSpan", kSpan}}});
  static const MeshPtr mesh =
      (Range(215, 15, Color::Hex(0xA9DCD0), Color::Hex(0x8FC8CC), 1) +
       Range(270, 32, Color::Hex(0xC6D8F2), Color::Hex(0xAFC2EA), 2) + Clouds() + Backdrop())
          .ToMesh();
  parent.AddChild("Sky").Add<MeshRenderer>(mesh, material);
}

}  // namespace pluvenna
