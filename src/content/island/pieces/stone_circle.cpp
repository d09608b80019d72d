/*
 * Lays out a small piece round a circle of runes at kCentre. The land comes first, since the
 * stepping stone takes its landing height from it; then follow the circle, the targets, the single
 * stones and the loose plants. The stones get lower towards the camera, from 1.75 at z -21 to 0.35
 * at z -25, so the front ones hide less.
 */
#include "content/island/pieces/pieces.h"

namespace pluvenna {

void LayOutStoneCircle(Landscaper& land, Dice& dice) {
  constexpr Vec2 kCentre{2.2f, -22.3f};
  constexpr Color kGlow = Color::Hex(0x8AF5F0);
  land.Land({{-2.3f, -21.2f},
             {-0.7f, -19.3f},
             {2.2f, -18.4f},
             {5.4f, -18.7f},
             {7, -21.4f},
             {5.9f, -24.7f},
             {2, -25.9f},
             {-1.4f, -24.5f}},
            soil::kAlpine);
  // Leads from a shore at the height of map::kLevels[7] to a point inside this piece's outline;
  // the middle point lies outside it.
  land.SteppingStone({-2.6f, map::kLevels[7], -17.1f}, {-2.5f, -19.1f}, land.OnGround({-1.2f, -21}));
  land.Trail({{-1.4f, -20.9f}, {-0.6f, -21.9f}, {0.6f, -22.2f}}, 0.8f);
  land.Clearing(kCentre, 1.75f);
  land.Put(RuneCircle(1.8f, kGlow), kCentre);
  land.PutTargets(0.33f, [&](float) { return RuneStone(0.66f, 1.05f, 1, kGlow, dice).TurnedY(18); });

  land.Put(Trilithon(1.5f, 2, dice), {3.3f, -19.6f});
  // A rectangle suits the trilithon, which is wide and shallow, so Put is given no size for it
  // above.
  land.Block({3.3f, -19.6f}, {2.2f, 0.5f});
  land.Put(RuneStone(0.66f, 1.4f, 3, palette::kBlossom, dice).Turned({0, -20, 4}), {0.4f, -20.2f}, 0.35f);
  land.Put(RuneStone(0.75f, 1.75f, 1, palette::kYellow, dice).Turned({0, 25, -4}), {5.3f, -21}, 0.4f);
  land.Put(RuneStone(0.62f, 1.15f, 0, palette::kBlossom, dice).Turned({0, 20, -7}), {5.3f, -23}, 0.35f);
  land.Put(Menhir(0.55f, 0.6f, dice).TurnedY(15), {4, -24.6f}, 0.3f);
  land.Put(RuneStone(0.58f, 0.95f, 2, kGlow, dice).Turned({0, -20, 8}), {-0.6f, -23.7f}, 0.3f);
  land.Put(Menhir(0.45f, 0.35f, dice), {1, -25}, 0.25f);
  land.Put(Poplar(2.2f, foliage::kWisteria, dice), {5.6f, -19.6f}, 0.25f);
  land.PutInSea(Menhir(0.7f, 1.3f, dice).TurnedZ(-14), {7.9f, -23.2f}, 0.35f);
  land.SurfRocks(5, palette::kRock);

  land.Daisies({2.4f, -24.9f}, 1);
  land.Scatter(16, Lavender);
  land.Scatter(24, GrassTuft);
  land.Scatter(3, Pebbles);
  land.Wander({{0, -22}, {3.6f, -21.6f}, {2.6f, -24}});
}

}  // namespace pluvenna
