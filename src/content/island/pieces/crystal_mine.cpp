#include "content/island/pieces/pieces.h"

namespace pluvenna {

void LayOutCrystalMine(Landscaper& land, Dice& dice) {
  constexpr Color kSlate = Color::Hex(0x9C92BE), kSlateTop = Color::Hex(0xCFC6E6),
                  kRose = Color::Hex(0xFF8FC4);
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
  land.Bridge({10.7f, map::kLevels[0], -3.2f}, land.OnGround({13.6f, -3.2f}), palette::kWoodDark);

  land.Put(Boulder({2.2f, 2.5f, 1.7f}, kSlate, kSlateTop, dice), {16.3f, 2.7f}, 1.9f);
  land.Put(Boulder({1.3f, 1.5f, 1.3f}, kSlate, kSlateTop, dice), {14.1f, 2}, 1.3f);
  land.Put(Boulder({1.6f, 1.7f, 1.4f}, kSlate, kSlateTop, dice), {18.8f, 2.1f}, 1.5f);
  land.Block({16.5f, 3}, {9, 4.6f});
  land.Put(MineEntrance(), {16.1f, 0.6f});
  land.Add(
      Rails(Spline({land.OnGround({16.1f, 0.8f}), land.OnGround({16.2f, -0.6f}),
                    land.OnGround({16.6f, -2.6f}), land.OnGround({16.3f, -4.2f}), land.OnGround({15, -5.2f})},
                   3)));
  land.Put(MineCart(dice).TurnedY(-25), {15.4f, -5}, 0.45f);
  land.PutTargets(0.42f, [&](float) { return Ore(0.42f, dice); });

  land.Add(CrystalCluster(2.3f, palette::kGem, dice).TurnedZ(-8).At(16.9f, 2.8f, 2.6f));
  land.Add(CrystalCluster(1.6f, kRose, dice).TurnedZ(22).At(14.2f, 1.7f, 1.8f));
  land.Add(CrystalCluster(1.7f, palette::kLilac, dice).TurnedZ(-20).At(19, 1.9f, 1.9f));
  land.Put(CrystalCluster(1.3f, palette::kLilac, dice), {13.4f, 0}, 0.4f);
  land.Put(CrystalCluster(1.5f, kRose, dice), {20.2f, -0.2f}, 0.4f);
  land.Put(CrystalCluster(0.9f, palette::kMint, dice), {17.7f, 0.3f}, 0.3f);
  land.Put(CrystalCluster(0.8f, palette::kGem, dice), {20, -4.7f}, 0.3f);
  land.PutInSea(CrystalCluster(1.2f, palette::kGem, dice), {21.9f, -4.6f}, 0.3f);
  land.Put(Crate(0.45f).TurnedY(20), {14.7f, 0.2f}, 0.3f);
  land.SurfRocks(6, kSlate);

  land.Scatter(12, [&](Dice& dice) {
    return Crystal(dice.Between(0.25f, 0.42f), dice.Below(2) == 0 ? palette::kGem : kRose, dice)
        .TurnedZ(dice.Between(-25, 25));
  });
  land.Scatter(8, Pebbles);
  land.Wander({{14.3f, -3.6f}, {16.4f, -3.9f}, {16.1f, -0.7f}});
}

}  // namespace pluvenna
