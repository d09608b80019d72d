/*
 * Lays out a wooded piece: low ground at the front, a terrace with a cottage behind it and a wood
 * round the back. The spot at index 9 of the map sets the terrace height, and the stairs climb to
 * the same value, so both follow the map. Land and terrace come before the props that stand on
 * them, and the loose plants come last.
 */
#include "content/island/pieces/pieces.h"

namespace pluvenna {
namespace {

void PlantWood(Landscaper& land, Dice& dice) {
  // Each is x, z and height.
  for (Vec3 pine : {Vec3{8.6f, 22, 3.6f},
                    {9, 25.6f, 4.6f},
                    {12, 28, 5},
                    {15, 27.8f, 5.4f},
                    {18.6f, 24.6f, 4.4f},
                    {19, 21.6f, 3.2f},
                    {8.2f, 18, 2.8f},
                    {19.6f, 16, 2.4f}}) {
    land.Put(Pine(pine.z, foliage::kFir, dice), Vec2(pine), 0.5f);
  }
  land.Put(RoundTree(3.9f, foliage::kAutumn, dice), {10.5f, 24.6f}, 0.35f);
  land.Put(RoundTree(4.2f, foliage::kGreen, dice), {16.2f, 25.2f}, 0.35f);
  land.Put(Poplar(3.4f, foliage::kAutumn, dice), {17.3f, 22.4f}, 0.3f);
  land.Put(Poplar(2.8f, foliage::kLime, dice), {19.8f, 18.6f}, 0.3f);
  // Closes the back of the wood with one block, so the gaps between the trunks need none of their
  // own.
  land.Block({13.5f, 27.6f}, {15, 6});
}

}  // namespace

void LayOutUpland(Landscaper& land, Dice& dice) {
  const float height = map::kSpots[9].position.y;
  land.Land({{6.9f, 14.2f},
             {10, 12.8f},
             {14.5f, 13.2f},
             {18.8f, 13.9f},
             {20.9f, 17.8f},
             {20.8f, 24},
             {18.2f, 29.2f},
             {12.5f, 30.2f},
             {7.5f, 27.8f},
             {6.4f, 21}},
            soil::kForest);
  land.Terrace({{8, 20.2f},
                {10, 18.9f},
                {12.4f, 18.7f},
                {15, 19.6f},
                {18.6f, 20},
                {20, 23.5f},
                {17.8f, 28.3f},
                {12.5f, 29.3f},
                {8.2f, 27},
                {7.3f, 23}},
               height, soil::kForest);
  land.Stairs({12.2f, land.Level(), 16.7f}, {12.2f, height, 18.5f}, palette::kWood);
  land.Trail({{7.4f, 14.7f}, {10, 15}, {12.2f, 15.6f}, {14.4f, 14.9f}, {16.4f, 15}});
  land.Trail({{12.2f, 15.6f}, {12.2f, 17}});
  // The trail is broken at the stairs: the leg below ends at z 17, just past their foot at 16.7,
  // and this one starts at their top, z 18.5.
  land.Trail({{12.2f, 18.5f}, {12.4f, 21}, {12.6f, 23.6f}});
  land.Clearing({12.4f, 21.2f}, 1.5f);

  land.PutTargets(0.27f, [&](float) { return Stump(0.27f, 0.62f); });
  // The front wall is 0.8 * 1.25 = 1 from the centre, near z 24, so the trail that ends at z 23.6
  // stops just short of the door.
  land.Put(Cottage(Color::Hex(0xF3D5A4), Color::Hex(0xE0705A)).Scaled(1.25f).TurnedY(-12), {13, 25}, 1.4f);
  land.Put(LogPile(3).TurnedY(20), {15.5f, 22.6f}, 0.7f);
  land.Put(CutLog(0.22f, 1.5f).TurnedY(-60), {9.6f, 16.8f}, 0.55f);
  land.Put(Stump(0.24f, 0.25f), {10.2f, 22.6f}, 0.25f);
  land.Put(Lantern(), {13.5f, 16.6f}, 0.1f);
  land.Fence({{13.6f, 19.5f}, {15.4f, 20.1f}, {17.4f, 20.3f}}, palette::kWood);
  land.Put(BerryBush(0.42f, palette::kCoral, dice), {10.5f, 18}, 0.4f);
  land.Put(Bush(0.4f, foliage::kAutumn, dice), {11.6f, 13.7f}, 0.4f);
  PlantWood(land, dice);
  land.SurfRocks(5, palette::kRock);

  land.Clump({12, 18}, 6, 12, Fern);
  land.Clump({13, 19}, 7, 7, [](Dice& dice) { return Toadstool(0.28f, palette::kCoral, dice); });
  land.Clump({13, 18}, 7, 32, GrassTuft);
  land.Clump({9.4f, 14}, 1, 4, WildFlower);
  land.Wander({{10, 15}, {13.6f, 14.8f}, {12.3f, 20}, {12.4f, 22.6f}});
}

}  // namespace pluvenna
