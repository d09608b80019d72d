/*
 * Lays out the lake piece. The water level and the jetty both derive from the middle fishing spot
 * in the map, so they move with it. The land is made with the lake in it, then come the hill and
 * its cascade, the jetty, the things on the water, and last the cottage, trees and flowers.
 */
#include "content/island/pieces/pieces.h"

namespace pluvenna {
namespace {

// Entry 7 is the middle one of the three spots of activity 4. A spot added before it in the table
// would shift this index.
constexpr Vec3 kJettyMiddle = map::kSpots[7].position;
// 0.2 - 0.45 puts the water at -0.25.
constexpr float kLakeLevel = kJettyMiddle.y - map::kLakeDrop;

void BuildJetty(Landscaper& land) {
  constexpr float kWidth = 1.7f, kHalfLength = 2.7f, kOverhang = 0.48f, kShore = 12.3f;
  const Vec3 centre = kJettyMiddle + kForward * (kWidth / 2 - kOverhang);
  // Lays the visible boards and the walkway with the same ends and width, so that slimes walk
  // where the planks are.
  const auto lay = [&](Vec3 from, Vec3 to) {
    land.Add(Boardwalk(from, to, kWidth));
    land.Walkway(from, to, kWidth);
  };
  // Reaches from x -17 to -11.6, which leaves 0.7 beyond the outer two anglers.
  lay(centre - kRight * kHalfLength, centre + kRight * kHalfLength);
  // Joins the back edge of the first part, at z 10.07, to the land. The lake's outline ends near z
  // 11.9 here, so 12.3 is safely ashore.
  lay(centre + kForward * (kWidth / 2), {centre.x, centre.y, kShore});
}

void DressLake(Landscaper& land, Dice& dice) {
  // Things on the water are added at the lake's own height instead of being put on the ground.
  land.Add(RowingBoat(palette::kCoral).TurnedY(15).At(-12.2f, kLakeLevel, 10.7f));
  for (Vec2 at : {Vec2{-17, 5.7f}, {-12.6f, 5.3f}}) {
    land.Add((WaterLily(dice) + LilyPad(dice).At(0.55f, 0, 0.2f) + LilyPad(dice).At(-0.4f, 0, 0.5f))
                 .At(Lifted(at, kLakeLevel)));
  }
  for (Vec2 at : {Vec2{-18.5f, 8.4f}, {-18.7f, 7.2f}, {-10.5f, 9.4f}, {-15.9f, 11.8f}, {-10.9f, 5.4f}}) {
    land.Add(Reeds(dice).Scaled(1.2f).At(Lifted(at, kLakeLevel)));
  }
}

}  // namespace

void LayOutLake(Landscaper& land, Dice& dice) {
  const Landscaper::Pool lake{{{-19, 7.6f},
                               {-18, 10.4f},
                               {-17.4f, 12.6f},
                               {-15.6f, 12.2f},
                               {-13, 11.6f},
                               {-10.8f, 10.2f},
                               {-9.8f, 7.4f},
                               {-11, 4.9f},
                               {-14.4f, 4},
                               {-17.7f, 4.9f}},
                              kLakeLevel};
  land.Land({{-6.4f, 3.8f},
             {-8.6f, 2.2f},
             {-13, 2},
             {-17.5f, 2.7f},
             {-20.4f, 5.8f},
             {-20.8f, 11},
             {-19, 15.8f},
             {-14, 17.8f},
             {-9, 17},
             {-5.2f, 13},
             {-4.4f, 8}},
            soil::kMeadow, lake);
  land.Hill({{-19.9f, 12}, {-18.3f, 11.7f}, {-16.6f, 12.3f}, {-15.8f, 14.2f}, {-16.4f, 16}, {-18.6f, 15.4f}},
            1.9f, soil::kAlpine);
  // Falls from the hill to a point inside the lake's outline, ending at the water's level.
  land.Cascade({-17.6f, 14}, {-17.4f, 11.75f}, 0.8f, kLakeLevel);
  land.Trail({{-7, 4.6f}, {-8.2f, 7}, {-8.3f, 8.6f}});
  // Passes the cottage and ends at (-14.2, 12.7), just behind the shore end of the jetty.
  land.Trail({{-5.4f, 12.6f}, {-8, 12.9f}, {-11.4f, 12.7f}, {-14.2f, 12.7f}});
  BuildJetty(land);
  DressLake(land, dice);

  land.Put(Cottage(palette::kCream, palette::kBlue).Scaled(1.15f).TurnedY(18), {-12.3f, 14.9f}, 1.3f);
  land.Put(Barrel(), {-10.6f, 13.9f}, 0.25f);
  land.Put(Lantern(), {-13.1f, 12.2f}, 0.1f);
  land.Put(Pine(2.6f, foliage::kFir, dice), {-18.8f, 14.2f});
  land.Put(Rock(0.45f, dice), {-17.4f, 15.1f});
  land.Put(RoundTree(3.4f, foliage::kLime, dice), {-14.8f, 16}, 0.3f);
  land.Put(Poplar(3.2f, foliage::kGreen, dice), {-9.4f, 15}, 0.25f);
  land.Put(RoundTree(2.7f, foliage::kGreen, dice), {-19.8f, 8.8f}, 0.7f);
  land.Put(BerryBush(0.42f, palette::kBlue, dice), {-18.8f, 4.8f}, 0.6f);
  land.Put(Bush(0.36f, foliage::kLime, dice), {-10.2f, 3}, 0.35f);
  land.SurfRocks(6, palette::kRock);

  // Each bed mixes daisies and wild flowers round the same centre.
  for (Vec2 bed : {Vec2{-13.6f, 3}, {-8.8f, 4.6f}, {-7.4f, 14}}) {
    land.Daisies(bed, 1);
    land.Clump(bed, 1, 5, WildFlower);
  }
  land.Scatter(45, GrassTuft);
  land.Scatter(4, Pebbles);
  land.Wander({{-8.2f, 6.4f}, {-11.6f, 3.3f}, {-9.4f, 12.9f}, {-14.2f, 12.8f}});
}

}  // namespace pluvenna
