/*
 * Lays out the sandy piece: first the coast and the stairs, then the props on land and in the sea,
 * and last the scattered things and the wander points. Shapes that take `dice` share its rolls, so
 * a new one changes those that come after it.
 */
#include "content/island/pieces/pieces.h"

namespace pluvenna {

void LayOutBeach(Landscaper& land, Dice& dice) {
  land.Beach({{3.4f, -7.4f},
              {3.7f, -10.6f},
              {6.2f, -12.6f},
              {10.5f, -12.9f},
              {13.8f, -11.8f},
              {15, -9.2f},
              {13.6f, -7.2f},
              {10.4f, -5.4f},
              {6, -6}});
  // Leads from the sand up to the level of piece 0, which is 0.2 against -0.3 in the map's table.
  land.Stairs({5, land.Level(), -9.1f}, {5, map::kLevels[0], -7.7f}, Color::Hex(0xD49C64));

  land.Put(Palm(2.9f, 14, dice), {14.3f, -10.2f}, 0.2f);
  land.Put(Palm(2.2f, -14, dice), {4.2f, -10.8f}, 0.2f);
  land.Put(Parasol(palette::kCoral), {7.4f, -8.2f}, 0.1f);
  land.Put(BeachTowel(palette::kBlue), {7.9f, -8.6f});
  land.Put(BeachBall(), {8.8f, -9}, 0.2f);
  land.Put(Sandcastle().TurnedY(-15), {9.3f, -11.5f}, 0.6f);
  land.Put(Crab(), {5.6f, -12.1f});
  land.Put(Rock(0.4f, dice), {14.1f, -8.4f}, 0.4f);
  // The two boards stand half a unit apart and lean opposite ways.
  land.Put(Surfboard(palette::kYellow).TurnedZ(8), {9.3f, -7.3f}, 0.2f);
  land.Put(Surfboard(palette::kBlue).TurnedZ(-6), {9.8f, -7.4f}, 0.2f);
  land.PutInSea(RowingBoat(palette::kMint).TurnedY(-20), {13.4f, -14}, 0.55f);
  land.PutInSea(Rock(0.5f, dice) + Rock(0.28f, dice).At(0.7f, 0, -0.2f), {16.5f, -11.6f}, 0.6f);

  land.Scatter(5, Starfish);
  land.Scatter(12, Seashell);
  land.Clump({6.6f, -7.8f}, 3, 8, GrassTuft);
  land.Wander({{5.8f, -9.8f}, {8.8f, -10}, {11.6f, -11.6f}});
}

}  // namespace pluvenna
