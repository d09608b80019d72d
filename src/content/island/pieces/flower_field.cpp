/*
 * Lays out the flower field: land and bridge, a trail to a rose arch, fences, three tulip rows and
 * looser flowers. The tulips are placed one by one by PlantTulipRow, while the other flowers are
 * left to Clump and Scatter.
 */
#include "content/island/pieces/pieces.h"

namespace pluvenna {
namespace {

void PlantTulipRow(Landscaper& land, Dice& dice, Vec2 from, Vec2 to, Color petal) {
  constexpr float kSpacing = 0.27f;
  // Rounding down keeps the flowers at least 0.27 apart. The first row is about 3.01 long, which
  // makes 11 gaps and 12 tulips. The ends must be at least one spacing apart, because the loop
  // divides by the number of gaps.
  const int gaps = static_cast<int>(glm::distance(from, to) / kSpacing);
  for (int i = 0; i <= gaps; ++i) {
    // The factor 1.0f avoids whole-number division, which would put all but the last tulip at the
    // start. Every second one stands 0.22 further back, for a zigzag.
    land.Put(Tulip(petal, dice), Lerp(from, to, 1.0f * i / gaps) + Vec2(0, i % 2 * 0.22f));
  }
}

}  // namespace

void LayOutFlowerField(Landscaper& land, Dice& dice) {
  land.Land({{-6.5f, -7.5f},
             {-8, -9.8f},
             {-11, -10.1f},
             {-13.3f, -8.2f},
             {-13.9f, -4.5f},
             {-12.7f, -1.4f},
             {-9.8f, -0.5f},
             {-7.4f, -1.3f},
             {-6.7f, -4.2f}},
            soil::kSpring);
  land.Bridge({-4.5f, map::kLevels[0], -5.3f}, land.OnGround({-7.3f, -6}), palette::kCoral);
  land.Trail({{-7.2f, -6}, {-8.9f, -5.7f}, {-10.8f, -6.7f}});
  // Surrounds the place of activity 1 at (-10.9, -6.8), where the trail ends. The arch stands
  // about a unit behind it.
  land.Clearing({-10.9f, -6.7f}, 0.75f);
  land.Daisies({-10.2f, -5.5f}, 3.2f);

  land.Put(RoseArch(1.8f, dice), {-11.35f, -5.7f});
  land.Block({-11.35f, -5.7f}, {1.6f, 0.3f});
  land.Put(RoundTree(2.8f, foliage::kWisteria, dice), {-12, -2.4f}, 0.3f);
  land.Put(BerryBush(0.45f, palette::kHeart, dice), {-10.7f, -1.4f}, 0.45f);
  land.Put(Beehive(), {-12.9f, -5.6f}, 0.35f);
  land.Fence({{-9.8f, -1.1f}, {-8.4f, -1.3f}, {-7.4f, -2}}, palette::kCream);
  land.Fence({{-13.2f, -7.2f}, {-12.4f, -8.6f}}, palette::kCream);
  land.SurfRocks(4, palette::kRock);

  // These circles lie over the tulip rows and are set before the Clump and Scatter calls below.
  land.KeepClear({-9.8f, -8.8f}, 1.3f);
  land.KeepClear({-8.2f, -8.2f}, 1);
  PlantTulipRow(land, dice, {-11.3f, -9.4f}, {-8.3f, -9.2f}, palette::kHeart);
  PlantTulipRow(land, dice, {-11.9f, -8.7f}, {-7.7f, -8.4f}, palette::kYellow);
  PlantTulipRow(land, dice, {-9.9f, -7.8f}, {-7.3f, -7.5f}, Color::Hex(0xFF9CC0));
  land.Clump({-12.9f, -3.8f}, 0.8f, 6, Sunflower);
  land.Clump({-12.3f, -7.2f}, 0.8f, 8, Lavender);
  land.Clump({-7.3f, -3.9f}, 0.9f, 6, Lavender);
  land.Scatter(26, WildFlower);
  land.Scatter(16, GrassTuft);
  land.Wander({{-8.4f, -6.4f}, {-10, -7.4f}, {-11.4f, -3.6f}});
}

}  // namespace pluvenna
