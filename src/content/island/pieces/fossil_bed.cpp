/*
 * Lays out the fossil bed: clay land reached by a stepping stone, a skeleton before a dark bluff,
 * buried ribs to dig for, trails and dry plants. Fixed props come first and the scattered ones
 * last.
 */
#include "content/island/pieces/pieces.h"

namespace pluvenna {

void LayOutFossilBed(Landscaper& land, Dice& dice) {
  constexpr Color kSandstone = Color::Hex(0xE0A070);
  land.Land({{-6.2f, -12},
             {-3.8f, -10.5f},
             {-0.6f, -10.8f},
             {1.8f, -12.2f},
             {2.2f, -15},
             {0.2f, -17.3f},
             {-3.5f, -18},
             {-6.3f, -16.2f}},
            soil::kClay);
  // The crossing starts at the height of piece 0, touches down in the gap at z -9.45 and ends on
  // this piece's ground.
  land.SteppingStone({-1.9f, map::kLevels[0], -7.5f}, {-2, -9.45f}, land.OnGround({-2.1f, -11.3f}));

  land.Put(Skeleton().Scaled(1.08f).TurnedY(-8), {0.1f, -13.4f});
  land.Block({0.7f, -12.6f}, {3, 2.6f});
  // The ribs lie a quarter turn from the angle they are given. The spot on this piece has a yaw of
  // 125, which would turn them by 35.
  land.PutTargets(0.4f, [](float yaw) { return BuriedRibs().TurnedY(yaw - 90); });
  // A dark bluff behind the skeleton makes its pale bones stand out.
  land.Hill(
      {{-1.2f, -11.9f}, {-0.4f, -12.5f}, {1.2f, -12.7f}, {1.7f, -12.1f}, {0.6f, -11.3f}, {-0.7f, -11.2f}},
      1.15f, soil::kRedRock);
  land.Put(Cactus(1.1f), {1.4f, -14.8f}, 0.25f);
  land.Put(Cactus(0.8f).Mirrored(), {-3.6f, -11.1f}, 0.2f);
  land.Trail({{-2.1f, -11.2f}, {-2, -13.4f}, {-2.3f, -15.4f}, {-2.7f, -17}});
  // Starts on a point of the first trail, (-2.3, -15.4), so the two join without a gap.
  land.Trail({{-2.3f, -15.4f}, {-3.8f, -16}, {-5.4f, -16.8f}}, 0.8f);
  land.Clearing({-1, -15.8f}, 1);
  land.Put(Ammonite(0.36f), {-3.9f, -17.3f}, 0.25f);
  land.Put(Crate(0.42f).TurnedY(-20), {0.5f, -16.2f}, 0.3f);
  land.Put(Flag(0.55f, palette::kCoral), {-2.3f, -14.5f});
  land.Put(Flag(0.55f, palette::kCoral), {0.2f, -15});
  land.Put(Rock(0.3f, dice, kSandstone), {0.9f, -12});
  land.SurfRocks(6, kSandstone);

  land.Scatter(4, Bone);
  // The rocks are rolled from the dice that Scatter passes in, between 0.1 and 0.17 in size.
  land.Scatter(7, [&](Dice& dice) { return Rock(dice.Between(0.1f, 0.17f), dice, kSandstone); });
  land.Scatter(
      14, [](Dice& dice) { return GrassTuft(dice).Gradient(Color::Hex(0xB9B05C), Color::Hex(0xE6E08A)); });
  land.Wander({{-3.4f, -15.8f}, {-2, -12.4f}, {-1.6f, -16.6f}});
}

}  // namespace pluvenna
