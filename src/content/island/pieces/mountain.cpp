/*
 * Lays out the mountain: low ground, a terrace reached by stairs, peaks along the back and a
 * climbing wall for two spots of the map. The wall and the ledge are worked out from those spots,
 * so they follow when the map changes. LayOutMountain makes land and terrace before BuildCrag
 * runs, because the crag asks for the height of the ground it stands on.
 */
#include "content/island/pieces/pieces.h"

namespace pluvenna {
namespace {

// Picked by index, so reordering map::kSpots changes who climbs here. The ledge takes its height
// from the left climber alone, which fits the right one only while both spots share that height.
constexpr const map::Spot& kLeftClimber = map::kSpots[3];
constexpr const map::Spot& kRightClimber = map::kSpots[4];
constexpr float kLedge = kLeftClimber.position.y;

void RaisePeaks(Landscaper& land, Dice& dice) {
  land.Put(Peak(5.6f, 10.4f, dice), {-2.9f, 24.6f}, 5.2f);
  land.Put(Peak(3.7f, 6.4f, dice), {-8.1f, 24}, 3.6f);
  land.Put(Peak(3.9f, 7.2f, dice), {2.2f, 24.2f}, 3.6f);
  land.Block({-3, 25.5f}, {20, 10});
}

// One block serves both climbers, who go up its two ends.
void BuildCrag(Landscaper& land, Dice& dice) {
  constexpr float kDepth = 1.5f;
  // The points ahead of the two climbers mark the ends of the wall, so right.x must be greater
  // than left.x, or the width turns negative.
  const Vec2 left = GroundOf(kLeftClimber.Ahead(map::kTargetDistance));
  const Vec2 right = GroundOf(kRightClimber.Ahead(map::kTargetDistance));
  const Vec2 centre = (left + right) / 2.0f + Vec2(0, 0.25f);
  land.Put(ClimbingWall({right.x - left.x, map::kClimbHeight, kDepth}, dice), centre);
  land.Block(centre, {right.x - left.x - 0.2f, kDepth});
  // Closes the ground behind the wall: the wall reaches 0.75 back from its centre, and this block
  // runs from 0.5 to 2.5.
  land.Block(centre + Vec2(0, 1.5f), {3, 2});
  const Vec3 top = land.OnGround(centre) + kUp * map::kClimbHeight;
  land.Add(Bunting(top + Vec3(-1.2f, 0, 0.7f), top + Vec3(1.2f, 0, 0.7f), 0.95f));
}

}  // namespace

void LayOutMountain(Landscaper& land, Dice& dice) {
  land.Land({{-5.3f, 11.5f},
             {-3.8f, 8.6f},
             {0, 8.5f},
             {4, 8.4f},
             {6.8f, 10.5f},
             {8, 15},
             {7.8f, 21},
             {6.5f, 27},
             {0, 31},
             {-7, 30.5f},
             {-12.7f, 26.5f},
             {-13.2f, 20.5f},
             {-10.5f, 16.6f},
             {-6.8f, 14.4f}},
            soil::kAlpine);
  land.Terrace({{-8.6f, 17.2f},
                {-5.8f, 15.9f},
                {-2.8f, 15.3f},
                {0, 15.8f},
                {2, 17.6f},
                {5.5f, 18.4f},
                {6.6f, 22},
                {5.2f, 26.5f},
                {0, 29.8f},
                {-7, 29.4f},
                {-11.8f, 25.8f},
                {-11.9f, 20.5f}},
               kLedge, soil::kAlpine);
  // The foot meets the end of the trail near z 13.8, and the top at z 15.45 lies just inside the
  // terrace, whose rim is at z 15.3 here.
  land.Stairs({-2.8f, land.Level(), 13.7f}, {-2.8f, kLedge, 15.45f}, palette::kRockLight);
  land.Trail({{0.5f, 8.6f}, {0.2f, 11}, {-2, 12.6f}, {-2.8f, 13.8f}});
  land.Trail({{0.2f, 11}, {3, 12.1f}, {5.6f, 12.9f}, {7.6f, 14.8f}});
  land.Trail({{-5.2f, 17.4f}, {-4.6f, 16.5f}, {-2.8f, 16}, {-1.2f, 16.5f}, {-0.6f, 17.4f}}, 0.7f);

  // The strip under the western cliff leads nowhere.
  land.Block({-10.2f, 15.8f}, {5.6f, 2.6f});
  land.Block({-11.6f, 18.6f}, {2.6f, 3.4f});
  RaisePeaks(land, dice);
  BuildCrag(land, dice);
  land.Put(Pine(2.3f, foliage::kFir, dice), {-4.5f, 19.5f});
  land.Put(Pine(1.9f, foliage::kSpruce, dice), {-1, 19.4f});
  land.Put(Tent(palette::kOrange).TurnedY(-20), {-7.6f, 18.6f}, 0.85f);
  land.Put(Campfire(dice), {-6.7f, 17.2f}, 0.4f);
  land.Put(Signpost(palette::kCream).Mirrored(), {-1.4f, 13.6f}, 0.1f);
  land.Put(Boulder({0.75f, 0.6f, 0.6f}, palette::kRock, soil::kAlpine.top, dice), {-4.9f, 14.3f}, 0.7f);
  land.Put(Rock(0.35f, dice), {0.4f, 14.6f}, 0.35f);
  land.Put(Bush(0.42f, foliage::kFir, dice), {-3.9f, 11}, 0.4f);

  // Each is x, z and height.
  for (Vec3 pine : {Vec3{1.4f, 18.9f, 2.7f},
                    {3.2f, 19.2f, 3.3f},
                    {5.2f, 19.6f, 2.6f},
                    {5.7f, 16.6f, 3.1f},
                    {6.2f, 15.3f, 2.2f},
                    {-9.6f, 18.6f, 3},
                    {-11, 20.6f, 3.4f},
                    {-6, 19.9f, 2.5f},
                    {-7.4f, 15.6f, 1.9f}}) {
    // The y of each entry is its z on the map, so pines beyond z 19 are spruces, as with 19.2, and
    // nearer ones such as 18.9 are firs.
    land.Put(Pine(pine.z, pine.y > 19 ? foliage::kSpruce : foliage::kFir, dice), Vec2(pine), 0.45f);
  }
  for (Vec2 bed : {Vec2{-2.6f, 10.6f}, {3.4f, 10.2f}, {0.6f, 16.8f}}) {
    land.Daisies(bed, 1.1f);
    land.Clump(bed, 1, 5,
               [](Dice& dice) { return Flower(dice.Below(2) == 0 ? palette::kBlue : kWhite, dice); });
  }
  land.Clump({0, 13.5f}, 7, 40, GrassTuft);
  land.Clump({0, 14}, 7, 9, Pebbles);
  land.Wander({{0, 11}, {-3, 12.5f}, {4.6f, 11.4f}, {-0.4f, 13.4f}, {-2.8f, 16}});
}

}  // namespace pluvenna
