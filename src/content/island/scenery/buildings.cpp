/*
 * Builds houses, beach things and small animals from simple solids that are coloured, moved and
 * added together. Fronts face -z, so flat details on a wall get a slightly lower z than the wall,
 * which keeps the faces from flickering through each other. Paired completes parts that are
 * modelled on one side only. Colouring acts on the whole shape it is called on, so parts of
 * different colours are painted before they are added. Calls share nothing but the constants and
 * the dice that two of the functions take.
 */
#include "content/island/scenery/buildings.h"

#include "content/island/scenery/marks.h"
#include "content/island/scenery/woodwork.h"

namespace pluvenna {
namespace {

constexpr Color kWindowLight = Color::Hex(0xFFE9A3);
constexpr Color kPlaster = Color::Hex(0xF5E2C8);

// Runs from the two foot corners up over a half circle of radius width / 2, whose centre is raised
// so that the crown ends at height. With 0.55 by 0.9 the centre is at 0.625 and the crown at 0.9.
// The height must be more than half the width, or the arc sinks to the foot line or below it.
std::vector<Vec2> ArchOutline(float width, float height) {
  std::vector<Vec2> outline{{-width / 2, 0}, {width / 2, 0}};
  for (Vec3 point : Arc(width / 2, 0, 180, 5)) outline.emplace_back(point.x, point.y + height - width / 2);
  return outline;
}

Shape Door(float width, float height, Color color) {
  // Extrusions are centred on z = 0, so the door's front is at -0.1 and the knob lies 0.01 before
  // it.
  const Shape knob = Polygon(EllipseOutline(0.06f, 0.06f, 5))
                         .Painted(palette::kGold)
                         .At(width * 0.25f, height * 0.42f, -0.11f);
  return Extrusion(ArchOutline(width, height), 0.2f).Painted(color) + knob;
}

// Three layers step towards the camera: the frame's front at -0.05, the lit pane at -0.06 and the
// bars at -0.07. Only the pane glows.
Shape RoundWindow(float size) {
  const Shape bar =
      Polygon({{-size / 2, -0.015f}, {size / 2, -0.015f}, {size / 2, 0.015f}, {-size / 2, 0.015f}});
  const Shape frame =
      Extrusion(EllipseOutline(size + 0.1f, size + 0.1f, 9), 0.1f) + (bar + bar.TurnedZ(90)).At(0, 0, -0.07f);
  return frame.Painted(palette::kWoodDark) +
         Glowing(Polygon(EllipseOutline(size, size, 9)).Painted(kWindowLight)).At(0, 0, -0.06f);
}

Shape Eye(Vec3 at) { return Sphere(0.025f, 4, 3).Painted(palette::kCocoa).At(at); }

}  // namespace

Shape Windmill() {
  const Shape plinth =
      Lathe({{1.08f, 0}, {1.02f, 0.35f}, {0.9f, 0.38f}}, 12).Painted(palette::kRockLight).Flat();
  const Shape tower =
      Lathe({{0.96f, 0.3f}, {0.85f, 1.3f}, {0.66f, 2.4f}}, 12).Gradient(kPlaster, palette::kCream);
  const Shape roof = Lathe({{0.66f, 2.25f}, {0.92f, 2.3f}, {0.74f, 2.8f}, {0.36f, 3.25f}, {0, 3.5f}}, 12)
                         .Gradient(Color::Hex(0xF0625F), Color::Hex(0xFF9C88));
  // The window's z follows the tower, which is about 0.82 in radius at y 1.45. The axle ends at
  // kWindmillHub, 0.95 out and only just beyond the eaves at 0.92, so a wider roof would reach
  // into the sails.
  return plinth + tower + roof + Door(0.55f, 0.9f, palette::kBlue).At(0, 0, -1) +
         RoundWindow(0.3f).At(0, 1.45f, -0.83f) +
         Rod({0, kWindmillHub.y, 0}, kWindmillHub, 0.08f).Painted(palette::kBark) +
         Flag(0.6f, palette::kYellow).At(0, 3.42f, 0);
}

Shape WindmillSails() {
  constexpr int kSails = 4, kPanels = 4;
  // The cloth lies to one side of its spar and widens from 0.34 to 0.52 as v runs outwards. Sheet
  // and Banded share kPanels, so that the bands match the rows.
  const Shape cloth = Sheet(1, kPanels, [](float u, float v) {
    return Vec3(u * Lerp(0.34f, 0.52f, v), Lerp(0.4f, 1.6f, v), 0.03f);
  });
  const Shape sail = Glowing(cloth.Banded(kPanels, kWhite, Color::Hex(0xFFD9C9)), 0.4f) +
                     Box({0.07f, 1.65f, 0.06f}).At(0, 0.83f, 0).Painted(palette::kWoodDark);
  Shape sails = Sphere(0.15f, 8, 4).Painted(palette::kGold);
  // Gives angles of 20, 110, 200 and 290 degrees about the origin, which is the point that lands
  // on the mill's hub.
  for (int i = 0; i < kSails; ++i) sails += sail.TurnedZ(360.0f * i / kSails + 20);
  return sails;
}

Shape Cottage(Color walls, Color roof) {
  const Shape body = Extrusion({{-0.85f, 0}, {0.85f, 0}, {0.85f, 1}, {0, 1.8f}, {-0.85f, 1}}, 1.6f);
  // The gable rises 0.8 over 0.85, a slope of about 43 degrees. The slab's centre lies about 0.065
  // above that line and half its thickness is 0.085, so its underside sinks 0.02 into the body and
  // leaves no gap.
  const Shape slope = RoundedBox({1.55f, 0.17f, 2}, 0.07f).TurnedZ(-43).At(0.53f, 1.39f, 0);
  const Shape chimney =
      Box({0.26f, 0.7f, 0.26f}).At(0.55f, 1.7f, 0.2f) + Box({0.34f, 0.1f, 0.34f}).At(0.55f, 2.05f, 0.2f);
  const Shape timbers = Box({1.76f, 0.08f, 1.66f}).At(0, 0.98f, 0) +
                        Box({0.1f, 1, 0.1f}).At(0.83f, 0.5f, -0.78f).Paired() +
                        Box({0.5f, 0.12f, 0.16f}).At(0.38f, 0.3f, -0.87f);
  // Built round the origin first, so that Paired mirrors the blooms about the middle of the window
  // box and not about the middle of the house.
  const Shape blooms = Icosphere(0.075f, 0).At(0.15f, 0, 0).Paired().Painted(palette::kHeart) +
                       Icosphere(0.075f, 0).Painted(palette::kYellow);
  return timbers.Painted(palette::kWoodDark) + blooms.At(0.38f, 0.39f, -0.89f) +
         body.Gradient(Lerp(walls, palette::kEarth, 0.2f), walls) +
         slope.Paired().Gradient(roof, Lerp(roof, kWhite, 0.25f)) + chimney.Painted(palette::kRockLight) +
         Door(0.48f, 0.82f, palette::kBark).At(-0.33f, 0, -0.76f) +
         RoundWindow(0.34f).At(0.38f, 0.58f, -0.8f) + RoundWindow(0.22f).At(0, 1.25f, -0.8f);
}

Shape Lighthouse() {
  constexpr int kBands = 5;
  std::vector<Vec2> profile;
  // Six points bound the five bands. The 1.0f keeps the division from being done in whole numbers,
  // which would leave the tower at its full radius up to the last point.
  for (int i = 0; i <= kBands; ++i) profile.emplace_back(Lerp(0.85f, 0.52f, 1.0f * i / kBands), 0.7f * i);
  return Lathe(profile, 10).Banded(kBands, palette::kCream, palette::kCoral) +
         Cylinder(0.8f, 0.16f, 10).Painted(palette::kBlue).At(0, 3.5f, 0) +
         Glowing(Lathe({{0.42f, 3.66f}, {0.42f, 4.2f}}, 8).Painted(kWindowLight)) +
         Lathe({{0.66f, 4.18f}, {0, 4.85f}}, 10).Painted(palette::kCoral) +
         Door(0.42f, 0.66f, palette::kBlue).At(0, 0, -0.78f);
}

Shape Tent(Color cloth) {
  const Shape canvas =
      Extrusion({{-0.8f, 0}, {0.8f, 0}, {0, 1.1f}}, 1.4f).Gradient(cloth, Lerp(cloth, kWhite, 0.3f));
  const Shape opening = Polygon({{-0.34f, 0}, {0.34f, 0}, {0, 0.88f}})
                            .Painted(Lerp(cloth, palette::kCocoa, 0.75f))
                            .At(0, 0, -0.71f);
  const Shape flap =
      Polygon({{0.34f, 0}, {0.55f, 0.2f}, {0, 0.88f}}).Painted(palette::kCream).At(0, 0, -0.72f).Paired();
  return canvas + opening + flap + Flag(0.45f, palette::kYellow).At(0, 1.05f, -0.65f);
}

Shape Beehive() {
  const Shape skep = Lathe({{0.26f, 0}, {0.31f, 0.12f}, {0.28f, 0.25f}, {0.19f, 0.38f}, {0, 0.48f}}, 8)
                         .Banded(4, palette::kGold, palette::kOrange);
  const Shape hole = Polygon(ArchOutline(0.13f, 0.14f)).Painted(palette::kCocoa).At(0, 0.02f, -0.32f);
  return Box({0.62f, 0.22f, 0.62f}).At(0, 0.11f, 0).Painted(palette::kWoodDark) +
         (skep + hole).At(0, 0.22f, 0);
}

Shape Parasol(Color stripe) {
  constexpr int kPanels = 10;
  const Shape canopy = Lathe({{0.9f, 1.12f}, {0.88f, 1.2f}, {0.55f, 1.45f}, {0, 1.58f}}, kPanels)
                           .Striped(kPanels, stripe, palette::kCream);
  // The pole starts 0.1 below the ground, so its foot stays buried when the parasol tilts.
  return (canopy + Rod({0, -0.1f, 0}, {0, 1.7f, 0}, 0.03f).Painted(palette::kCream)).Turned({8, 0, -10});
}

Shape BeachTowel(Color stripe) {
  constexpr int kStripes = 5;
  const Shape towel =
      Sheet(1, kStripes, [](float u, float v) { return Vec3(u - 0.5f, (v - 0.5f) * 1.3f, 0); });
  return towel.Banded(kStripes, stripe, palette::kCream).TurnedX(90).TurnedY(70).At(0, 0.015f, 0);
}

Shape BeachBall() {
  return Sphere(0.22f, 12, 6).Striped(6, palette::kCoral, kWhite).Turned({-50, 0, 20}).At(0, 0.2f, 0);
}

Shape Surfboard(Color color) {
  const Shape stripe = Polygon(EllipseOutline(0.1f, 1.1f, 6)).Painted(palette::kCream).At(0, 0, -0.035f);
  // At 1.25 long and centred at 0.45, the board has its lowest 0.175 in the sand.
  return (Extrusion(EllipseOutline(0.4f, 1.25f, 12), 0.05f).Painted(color) + stripe).At(0, 0.45f, 0);
}

Shape Buoy() {
  return Lathe({{0.42f, -0.1f}, {0.44f, 0.14f}, {0.24f, 0.24f}}, 10).Painted(palette::kCoral) +
         Lathe({{0.24f, 0.24f}, {0.185f, 0.52f}, {0.13f, 0.8f}}, 10)
             .Banded(2, palette::kCream, palette::kCoral) +
         Glowing(Sphere(0.14f, 7, 4).Painted(kWindowLight).At(0, 0.88f, 0));
}

Shape Sandcastle() {
  constexpr Color kDamp = Color::Hex(0xD9A866);
  const Shape tower = Lathe({{0.19f, 0}, {0.15f, 0.42f}, {0.21f, 0.45f}, {0, 0.72f}}, 7).Flat();
  const Shape walls = Box({0.9f, 0.3f, 0.6f}).At(0, 0.15f, 0.2f) + tower.At(0.45f, 0, -0.1f).Paired() +
                      tower.Scaled(1.45f).At(0, 0, 0.3f);
  return walls.Gradient(kDamp, Color::Hex(0xF5D08C)) +
         Polygon(ArchOutline(0.2f, 0.24f)).Painted(palette::kEarth).At(0, 0, -0.11f) +
         Flag(0.4f, palette::kHeart).At(0, 1, 0.3f);
}

Shape Starfish(Dice& dice) {
  const Color color = dice.Below(2) == 0 ? palette::kCoral : palette::kOrange;
  return Extrusion(StarOutline(0.19f, 0.09f), 0.04f)
      .Painted(color)
      .TurnedZ(dice.Between(0, 72))
      .TurnedX(65)
      .At(0, 0.06f, 0);
}

Shape Seashell(Dice& dice) {
  const std::vector<Vec3> rim = Arc(0.17f, 155, 25, 5);
  const Color color = dice.Below(2) == 0 ? palette::kBlossom : palette::kLilac;
  Shape shell;
  for (size_t i = 1; i < rim.size(); ++i) {
    shell.AddTriangle({}, rim[i - 1], rim[i], i % 2 == 0 ? kWhite : color);
  }
  return shell.TurnedZ(dice.Between(-25, 25)).TurnedX(40).At(0, 0.02f, 0);
}

Shape Crab() {
  const Shape limbs = Sphere(0.07f, 6, 3).At(0.24f, 0.22f, -0.06f) +
                      Rod({0.1f, 0.1f, 0}, {0.24f, 0.2f, -0.05f}, 0.02f, 3) +
                      Rod({0.1f, 0.08f, 0}, {0.26f, 0, 0}, 0.02f, 3) +
                      Rod({0.1f, 0.08f, -0.05f}, {0.19f, 0, -0.1f}, 0.02f, 3);
  const Shape eye = Sphere(0.04f, 5, 3).At(0.06f, 0.21f, -0.06f) + Eye({0.06f, 0.215f, -0.09f});
  return (Sphere(0.17f, 8, 4).Scaled(1, 0.6f, 0.8f).At(0, 0.1f, 0) + limbs.Paired())
             .Painted(palette::kCoral) +
         eye.Paired();
}

Shape Duck() {
  // The body reaches down to y -0.1, so it sits in the water when the origin is placed on the
  // surface. Only the side towards the camera gets an eye.
  const Shape body = Sphere(0.2f, 8, 4).Scaled(1.25f, 0.8f, 0.9f).At(0, 0.06f, 0) +
                     Sphere(0.13f, 8, 5).At(-0.15f, 0.27f, 0) +
                     Cone(0.09f, 0.2f, 5).TurnedZ(-45).At(0.16f, 0.1f, 0);
  return body.Painted(palette::kYellow) +
         Cone(0.05f, 0.12f, 5).TurnedZ(90).At(-0.25f, 0.25f, 0).Painted(palette::kOrange) +
         Eye({-0.19f, 0.31f, -0.105f});
}

}  // namespace pluvenna
