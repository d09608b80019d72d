/*
 * Lays out the mine: the land and its bridge, the entrance with its rails, two hills behind it,
 * and then crystals large and small. The coast comes first because the bridge, the rails and the
 * props are all placed on this piece's land.
 */
#include "content/island/pieces/pieces.h"

namespace pluvenna {

void LayOutCrystalMine(Landscaper& land, Dice& dice) {
  constexpr Color kSlate = Color::Hex(0x9C92BE), kRose = Color::Hex(0xFF78B8), kViolet = Color::Hex(0xB47CFF);
  // Gives a point of the track the height of the main land, so the rails run level.
  const auto rail = [&](float x, float z) { return Vec3(x, land.Level(), z); };
  land.Land({{12.8f, -2},
             {13.5f, -5},
             {16.5f, -6.3f},
             {19.8f, -5.6f},
             {21.1f, -1.8f},
             {20.7f, 2.8f},
             {17.5f, 5},
             {14, 4.2f},
             {12.6f, 1.2f}},
            soil::kSlate);
  // One end takes its height from piece 0 and the other from the ground here, so the bridge
  // follows if either level changes.
  land.Bridge({10.7f, map::kLevels[0], -3.2f}, land.OnGround({13.6f, -3.2f}), palette::kWoodDark);

  land.Put(MineEntrance(), {16.1f, 0.45f});
  // The track starts in the mine entrance and ends beside the cart.
  land.Add(Rails(Spline(
      {rail(16.1f, 0.7f), rail(16.2f, -0.6f), rail(16.55f, -2.6f), rail(16.3f, -4.2f), rail(15, -5.1f)})));
  land.Hill(
      {{13.4f, 1.6f}, {14.6f, 0.9f}, {17, 1.1f}, {19.4f, 0.7f}, {20, 2.4f}, {17.6f, 4.3f}, {14.4f, 3.6f}},
      1.15f, soil::kAmethyst);
  // A smaller and higher outline over the first hill gives it a second step, from 1.15 to 2.25.
  land.Hill({{14.7f, 1.8f}, {15.3f, 1}, {17, 1}, {17.9f, 2}, {17.2f, 3.7f}, {15.2f, 3.3f}}, 2.25f,
            soil::kAmethyst);
  land.Trail({{13.6f, -3.2f}, {14.8f, -2.7f}, {15, -1.2f}, {16, 0.2f}}, 1.2f);
  land.Block({16.5f, 3}, {9, 4.6f});

  land.Put(MineCart(dice).TurnedY(-25), {15.4f, -5}, 0.45f);
  // The ore ignores the angle it is given, as it has no front.
  land.PutTargets(0.42f, [&](float) { return Ore(0.42f, dice); });

  land.Put(CrystalCluster(2.3f, palette::kGem, dice), {16.3f, 2.3f});
  land.Put(CrystalCluster(1.6f, kRose, dice).TurnedZ(10), {14.1f, 1.8f});
  land.Put(CrystalCluster(1.9f, kViolet, dice).TurnedZ(-10), {18.9f, 1.8f});
  land.Put(CrystalCluster(0.7f, palette::kGold, dice), {17.3f, 1.6f});
  land.Put(CrystalCluster(1.1f, kViolet, dice), {13.4f, 0}, 0.4f);
  land.Put(CrystalCluster(1.5f, kRose, dice), {20.2f, -0.2f}, 0.4f);
  land.Put(CrystalCluster(0.9f, palette::kMint, dice), {17.7f, 0.3f}, 0.3f);
  land.Put(CrystalCluster(0.8f, palette::kGem, dice), {20, -4.7f}, 0.3f);
  land.PutInSea(CrystalCluster(1.2f, palette::kGem, dice), {21.9f, -4.6f}, 0.3f);
  land.Put(Crate(0.45f).TurnedY(20), {14.7f, 0.2f}, 0.3f);
  land.SurfRocks(6, kSlate);

  // This `dice` is the one Scatter passes in and hides the outer one. Each crystal picks its size,
  // one of two colours and a lean of up to 25 degrees either way.
  land.Scatter(16, [&](Dice& dice) {
    return Crystal(dice.Between(0.25f, 0.42f), dice.Below(2) == 0 ? palette::kGem : kRose, dice)
        .TurnedZ(dice.Between(-25, 25));
  });
  land.Scatter(8, Pebbles);
  land.Scatter(8, Fern);
  land.Wander({{14.3f, -3.6f}, {16.4f, -3.9f}, {16.1f, -0.7f}});
}

}  // namespace pluvenna
