/*
 * Lays out one piece of the island: ground with a pond, a hill that carries a windmill, a knoll
 * and the planting. LayOutMeadow shapes the ground first, because the mill later asks for its
 * height on the hill, then reserves the places of the presents, sets the fixed props and strews
 * loose plants last. The helpers share one Landscaper, which gathers the result, and one Dice,
 * which they draw from in call order, so an extra draw early on can change the props after it.
 */
#include "content/island/pieces/pieces.h"

namespace pluvenna {
namespace {

// The knoll's height and the blocked square come from map::kTreeBase, but the mound and its ring
// are centred here, so the two have to be moved together.
constexpr Vec2 kKnoll{0.3f, -0.6f};
// The pond, the foot of the stream and the things set in the water all take this height, so they
// rise or sink together.
constexpr float kPondLevel = map::kLevels[0] - map::kPondDrop;

void ShapeLand(Landscaper& land) {
  const Landscaper::Pool pond{{{3.8f, -2.4f},
                               {4.3f, -0.7f},
                               {5.4f, 0.9f},
                               {7.2f, 1.1f},
                               {8.4f, -0.6f},
                               {9, -2.5f},
                               {8.2f, -4.2f},
                               {6.3f, -4.8f},
                               {4.5f, -4.1f}},
                              kPondLevel};
  land.Land({{-5.2f, -6.2f},
             {-2.5f, -8.2f},
             {1, -8.3f},
             {4, -7.5f},
             {7.5f, -7.2f},
             {10.5f, -5.6f},
             {11.5f, -1.5f},
             {11, 2.5f},
             {11.1f, 6},
             {8.5f, 8.8f},
             {4, 9},
             {0, 9.4f},
             {-4, 8.9f},
             {-7.1f, 6.7f},
             {-7.5f, 2.5f},
             {-5.8f, -0.5f},
             {-5, -3.2f}},
            soil::kMeadow, pond);
  land.Sandbank({{-0.2f, -7.6f}, {0, -8.9f}, {1.6f, -9.2f}, {3, -8.3f}, {2.4f, -7}});
  land.Hill({{4.4f, 2},
             {5.4f, 0.85f},
             {7.2f, 0.8f},
             {8.9f, 1.2f},
             {10.3f, 3},
             {10.3f, 6},
             {8, 7.9f},
             {5.2f, 7.2f},
             {3.9f, 4.5f}},
            1.4f, soil::kMeadow);
  land.Knoll(Lifted(kKnoll, map::kTreeBase.y), 1.45f, 2.75f, soil::kSpring.top);
  for (Vec2 step : {Vec2{0.2f, -2.25f}, {0.42f, -2.85f}, {0.25f, -3.5f}}) land.Clearing(step, 0.24f);
  land.Trail({{-4.6f, -5.2f}, {-2.6f, -4.1f}, {0.5f, -4.4f}, {3, -4.8f}, {4.8f, -6}, {5, -7.8f}});
  // Starts on a point of the first trail, so that the two join, and ends at (0.5, 8.6), where the
  // mountain's first trail begins.
  land.Trail({{-2.6f, -4.1f}, {-3.4f, -1.5f}, {-3.6f, 1.1f}, {-1.6f, 2.8f}, {0, 4.6f}, {0.5f, 8.6f}});
}

// The magic tree is an effect and not scenery, so the knoll only keeps a place for its trunk.
void DressKnoll(Landscaper& land, Dice& dice) {
  constexpr int kPlaces = 15;
  land.Put(Dais(1.3f), kKnoll);
  land.KeepClear(kKnoll, 1.5f);
  land.Block(GroundOf(map::kTreeBase), Vec2(0.5f));
  // The ring is open towards the camera.
  for (int i = 2; i < kPlaces - 1; ++i) {
    // Places are 24 degrees apart. Leaving out 14, 0 and 1 keeps i from 2 to 13, so the ring runs
    // from 48 to 312 degrees, with a gap of 96 degrees about the direction of -kForward.
    const Vec2 out = GroundOf(Euler(0, 360.0f * i / kPlaces, 0) * -kForward);
    const Color petal = i % 2 == 0 ? Color::Hex(0xFF9CC0) : kWhite;
    land.Put(Flower(petal, dice), kKnoll + out * 1.6f);
    land.Put(i % 2 == 0 ? GrassTuft(dice) : Pebbles(dice), kKnoll + out * 2.0f);
  }
}

void BuildMill(Landscaper& land, Dice& dice) {
  constexpr Vec2 kMill{8.1f, 4.3f};
  constexpr float kSailDegreesPerFrame = 0.35f;
  // Small enough that a slime on the trail into the wood, far behind the hill, shows above its sails.
  constexpr float kSize = 0.8f;
  land.Put(Windmill().Scaled(kSize), kMill, 1.1f * kSize);
  // The hub offset and the sails are scaled like the mill: the hub lies 2.55 * 0.8 = 2.04 above
  // the ground and 0.76 in front of the axis. With another factor the sails would leave their
  // axle. At 0.35 degrees a frame, a full turn takes about 1029 frames.
  land.AddSpinner(
      {WindmillSails().Scaled(kSize), land.OnGround(kMill) + kWindmillHub * kSize, kSailDegreesPerFrame});
  // Starts inside the hill's outline and ends just inside the pond's, whose bank lies near z 1
  // here, so the stream falls onto water.
  land.Cascade({6.1f, 2.8f}, {6.3f, 0.62f}, 0.85f, kPondLevel);
  land.Put(Boulder({0.7f, 0.55f, 0.55f}, palette::kRock, palette::kGrass, dice), {6, 3.9f}, 0.6f);
  land.Put(Rock(0.3f, dice), {5.4f, 1.4f});
  land.Put(Rock(0.24f, dice), {7.1f, 1.2f});
  land.Put(BerryBush(0.42f, palette::kCoral, dice), {9.6f, 3.6f});
  land.Put(Poplar(2.2f, foliage::kLime, dice), {9.7f, 5.8f});
  land.Put(RoundTree(2.4f, foliage::kGreen, dice), {9.5f, 7.5f}, 0.3f);
  land.Clump({7.5f, 2.2f}, 0.9f, 6, [](Dice& dice) { return Tulip(palette::kCoral, dice); });
}

void DressPond(Landscaper& land, Dice& dice) {
  // Things in the water go through Add with kPondLevel as their height, while Put takes only a
  // place on the map. The reeds stand just outside the pond's outline and so use Put.
  land.Add(WaterLily(dice).At(6.3f, kPondLevel, -3.7f));
  for (Vec2 at : {Vec2{5.7f, -3.5f}, {6.9f, -3.9f}, {4.9f, -0.5f}}) {
    land.Add(LilyPad(dice).At(Lifted(at, kPondLevel)));
  }
  land.Add(Duck().At(7.7f, kPondLevel, -0.7f));
  land.Put(Reeds(dice), {4.4f, 0.2f});
  land.Add(Rock(0.3f, dice).At(5.2f, kPondLevel, 0.4f));
  land.Add(Rock(0.3f, dice).At(7.55f, kPondLevel, 0.5f));
  land.Put(Reeds(dice), {8.3f, 0.3f});
  land.Put(Rock(0.26f, dice), {3.9f, -3.9f}, 0.25f);
}

// The camera looks from low down, so a tall tree hides a long strip of ground behind it. These stand where
// that strip holds no way that slimes take.
void PlantTrees(Landscaper& land, Dice& dice) {
  land.Put(RoundTree(2.6f, foliage::kBlossom, dice), {10.4f, -0.4f}, 0.3f);
  land.Put(RoundTree(2.6f, foliage::kGreen, dice), {-5.2f, 5.6f}, 0.3f);
  land.Put(RoundTree(2.2f, foliage::kBlossom, dice), {-3.6f, 7.6f}, 0.3f);
  land.Put(FruitTree(2.4f, palette::kCoral, dice), {10.6f, 4.9f}, 0.25f);
  land.Put(Bush(0.5f, foliage::kLime, dice), {3.6f, 2.6f}, 0.5f);
  land.Put(Bush(0.45f, foliage::kGreen, dice), {-5.1f, 0}, 0.45f);
  land.Put(BerryBush(0.42f, kWhite, dice), {10.2f, 0.9f}, 0.45f);
  land.Put(BerryBush(0.38f, palette::kBlossom, dice), {-4.3f, -3.3f}, 0.4f);
  land.Put(Bush(0.3f, foliage::kGreen, dice), {3.4f, -7}, 0.3f);
}

}  // namespace

void LayOutMeadow(Landscaper& land, Dice& dice) {
  ShapeLand(land);
  // Reserved before the props and the strewn plants, so that these come to places already taken.
  for (Vec3 present : map::kPresents) {
    land.Block(GroundOf(present), Vec2(0.7f));
    land.KeepClear(GroundOf(present), 0.65f);
  }
  DressKnoll(land, dice);
  BuildMill(land, dice);
  DressPond(land, dice);
  PlantTrees(land, dice);

  land.Fence({{-6.7f, 5.6f}, {-5.6f, 7.4f}, {-4.2f, 8}}, palette::kCream);
  land.Fence({{-4.6f, -6.5f}, {-3.3f, -7.4f}}, palette::kCream);
  land.Fence({{6.8f, -6.8f}, {8.4f, -6.4f}, {9.8f, -5.5f}}, palette::kCream);
  land.Put(Signpost(palette::kWood), {-0.9f, -6.6f}, 0.1f);
  land.Put(Lantern(), {-2.5f, -2.9f}, 0.1f);
  land.Put(Bench(palette::kBlue), {-0.6f, 6.2f}, 0.5f);
  land.Put(Rock(0.4f, dice), {-4.7f, -1.2f}, 0.4f);
  land.Put(Starfish(dice), {1.9f, -8.9f});
  land.Put(Seashell(dice), {0.3f, -9.1f});
  land.SurfRocks(9, palette::kRock);

  for (Vec2 bed : {Vec2{-3.7f, -2.6f}, {0.9f, -7.2f}, {8.3f, -5.7f}, {-5.9f, 4.2f}, {2.9f, 3.2f}, {-2, 7}}) {
    land.Daisies(bed, 1);
    land.Clump(bed, 0.9f, 5, WildFlower);
  }
  land.Scatter(10, WildFlower);
  land.Scatter(70, GrassTuft);
  land.Scatter(6, Pebbles);
  land.Wander({{-3, -3.9f},
               {0.4f, -5},
               {4.4f, -6},
               {-3.4f, -0.5f},
               {0, 3.4f},
               {2.4f, 1.6f},
               {-1.6f, 6},
               {1.6f, -3.2f},
               {10, -3.4f}});
}

}  // namespace pluvenna
