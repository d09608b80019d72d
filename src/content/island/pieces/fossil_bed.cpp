#include "content/island/pieces/pieces.h"

namespace pluvenna {

void LayOutFossilBed(Landscaper& land, Dice& dice) {
  constexpr Color kSandstone = Color::Hex(0xE0A070), kSandstoneTop = Color::Hex(0xF6D6A2);
  land.Land({{-6.2f, -12},
             {-3.8f, -10.5f},
             {-0.6f, -10.8f},
             {1.8f, -12.2f},
             {2.2f, -15},
             {0.2f, -17.3f},
             {-3.5f, -18},
             {-6.3f, -16.2f}},
            soil::kClay);
  land.SteppingStone({-1.9f, map::kLevels[0], -7.5f}, {-2, -9.45f}, land.OnGround({-2.1f, -11.3f}));

  land.Put(Skeleton().TurnedY(-8), {0.2f, -13.2f});
  land.Block({0.5f, -13.2f}, {2.6f, 0.9f});
  land.PutTargets(0.4f, [](float yaw) { return BuriedRibs().TurnedY(yaw - 90); });
  land.Put(Boulder({0.8f, 0.8f, 0.6f}, kSandstone, kSandstoneTop, dice), {0.2f, -11.8f}, 0.75f);
  land.Put(Cactus(1.1f), {1.4f, -14.8f}, 0.25f);
  land.Put(Cactus(0.7f).Mirrored(), {-5.6f, -15.3f}, 0.2f);
  land.Put(Ammonite(0.36f), {-3.9f, -17.3f}, 0.25f);
  land.Put(Crate(0.42f).TurnedY(-20), {0.5f, -16.2f}, 0.3f);
  land.Put(Flag(0.55f, palette::kCoral), {-2.3f, -14.5f});
  land.Put(Flag(0.55f, palette::kCoral), {0.2f, -15});
  land.SurfRocks(6, kSandstone);

  land.Scatter(4, Bone);
  land.Scatter(7, [&](Dice& dice) { return Rock(dice.Between(0.1f, 0.17f), dice, kSandstone); });
  land.Scatter(
      14, [](Dice& dice) { return GrassTuft(dice).Gradient(Color::Hex(0xB9B05C), Color::Hex(0xE6E08A)); });
  land.Wander({{-3.4f, -15.8f}, {-2, -12.4f}, {-1.6f, -16.6f}});
}

}  // namespace pluvenna
