/*
 * Lays out a small mossy piece in one pass. The land comes first, since everything else is set on
 * it; then follow the trail, the giant mushrooms and the targets, and last the strewn toadstools,
 * ferns and grass. The giants shrink towards the camera, from 2.9 high at z -15.5 to 0.95 at z
 * -19.2.
 */
#include "content/island/pieces/pieces.h"
#include "content/island/scenery/marks.h"

namespace pluvenna {

void LayOutMushroomGrove(Landscaper& land, Dice& dice) {
  constexpr Color kScarlet = Color::Hex(0xFF6468), kViolet = Color::Hex(0xAE88F0);
  land.Land({{-5.9f, -15.2f},
             {-6.8f, -13},
             {-10, -12.3f},
             {-13, -13.2f},
             {-14.2f, -16.5f},
             {-13.2f, -19.8f},
             {-10, -20.9f},
             {-7, -20.2f},
             {-5, -17.6f}},
            soil::kMoss);
  land.Trail({{-5.2f, -16.9f}, {-7, -17.6f}, {-9.2f, -17.7f}, {-10.9f, -18}}, 0.8f);

  land.Put(GiantMushroom(2.9f, 1.45f, kScarlet, -8, dice), {-12.3f, -15.5f}, 0.5f);
  land.Put(GiantMushroom(2.1f, 1, kViolet, 8, dice), {-10.7f, -14.7f}, 0.4f);
  land.Put(GiantMushroom(1.4f, 0.7f, palette::kOrange, -14, dice), {-13.3f, -17.1f}, 0.3f);
  land.Put(GiantMushroom(1.1f, 0.55f, palette::kBlue, 10, dice), {-10.9f, -16.2f}, 0.25f);
  land.Put(GiantMushroom(0.95f, 0.52f, palette::kHeart, 14, dice), {-6.6f, -19.2f}, 0.25f);
  // The lambda ignores the number it is given and borrows this function's dice, so it is valid
  // only until the function returns. Each target is a 0.5 toadstool between two smaller ones.
  land.PutTargets(0.26f, [&](float) {
    return Toadstool(0.5f, kScarlet, dice) + Toadstool(0.32f, palette::kOrange, dice).At(0.08f, 0, -0.32f) +
           Toadstool(0.36f, kViolet, dice).At(-0.1f, 0, 0.36f);
  });
  land.Put(CutLog(0.22f, 1.2f).TurnedY(65), {-11.6f, -19.9f}, 0.4f);
  land.Put(Bush(0.45f, foliage::kTeal, dice), {-9.4f, -13.2f}, 0.45f);
  land.SurfRocks(4, palette::kRock);

  land.Scatter(12, [&](Dice& dice) {
    const Color cap = dice.Below(2) == 0 ? palette::kGem : palette::kYellow;
    // Glowing marks stem and cap alike. The lambda's own dice hides the outer one.
    return Glowing(Toadstool(dice.Between(0.18f, 0.3f), cap, dice), 0.6f);
  });
  land.Scatter(9, Fern);
  land.Scatter(14, GrassTuft);
  land.Wander({{-7.8f, -18.2f}, {-10.6f, -17.6f}, {-8.2f, -19.4f}});
}

}  // namespace pluvenna
