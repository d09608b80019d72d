/*
 * Builds flowers, grass, water plants and mushrooms, many of them as flat cards that face the
 * camera. Flowers pass through Stalked, which assembles and tilts the plant, then applies Sunlit,
 * then Swaying; grass, ferns and reeds take the last two steps themselves. That order matters,
 * since turning a shape after Sunlit would turn its upward normals too, and Swaying measures the
 * height of the finished plant. The dice vary sizes, angles and colours, so repeated calls differ.
 */
#include "content/island/scenery/plants.h"

#include <array>
#include <cmath>

#include "content/island/scenery/marks.h"

namespace pluvenna {
namespace {

constexpr Color kStalk = Color::Hex(0x58AE5A);
constexpr Color kBladeTip = Color::Hex(0xB9EA7C);
constexpr Color kStem = Color::Hex(0xFFF1DA);

// Lit like the ground, so that a flat card is as bright as the meadow it grows in.
Shape Sunlit(Shape shape) {
  for (Vertex& vertex : shape.vertices) vertex.normal = kUp;
  return shape;
}

Shape Blade(float width, float height, float lean) {
  Shape blade;
  blade.AddTriangle({-width / 2, 0, 0}, {lean, height, 0}, {width / 2, 0, 0});
  return blade.Gradient(kStalk, kBladeTip);
}

// A stalk with two leaves, and `head` at its top.
Shape Stalked(const Shape& head, float height, Dice& dice) {
  const Shape leaf = Blade(0.07f, height * 0.55f, height * 0.32f);
  // The blade tapers to a point, so it runs to 1.2 times the height and still has some width where
  // it meets the head. It lies at z 0.05, behind the head.
  const Shape stalk = Blade(0.04f, height * 1.2f, 0).Painted(kStalk).At(0, 0, 0.05f);
  const Shape plant = stalk + leaf.Paired() + head.At(0, height, 0);
  return Swaying(Sunlit(plant.TurnedZ(dice.Between(-12, 12))), 0.035f);
}

Shape Petals(int count, float radius, Color inner, Color outer) {
  // Half the width at the broadest part, which lies at 0.72 of the radius. An even share of the
  // circle there would have the factor 0.72, so 0.82 makes neighbours overlap: five petals of
  // radius 0.13 get 0.077 against 0.068.
  const float half = radius * std::tan(kPi / count) * 0.82f;
  Shape petal = Polygon({{0, 0},
                         {half, radius * 0.72f},
                         {half * 0.45f, radius},
                         {-half * 0.45f, radius},
                         {-half, radius * 0.72f}});
  petal = petal.Gradient(inner, outer);
  Shape petals;
  for (int i = 0; i < count; ++i) petals += petal.TurnedZ(360.0f * i / count);
  return petals;
}

Shape Bloom(float radius, Color petal) {
  const Color eye = petal == palette::kYellow ? palette::kOrange : palette::kGold;
  return Petals(5, radius, Lerp(petal, kWhite, 0.45f), petal) +
         Polygon(EllipseOutline(radius * 0.62f, radius * 0.62f, 5)).Painted(eye).At(0, 0, -0.01f);
}

// Where a cap of radius 1 is, `degrees` down from its top.
Vec2 CapProfile(float degrees) { return {std::sin(Radians(degrees)), 0.62f * std::cos(Radians(degrees))}; }

Shape CapSpots(Dice& dice) {
  constexpr int kSpots = 7;
  Shape spots;
  for (int i = 0; i < kSpots; ++i) {
    // Even spots sit low on the cap and odd ones high, in steps of about 28 degrees over half a
    // turn, which leaves the other half bare.
    const Vec2 on = CapProfile(i % 2 == 0 ? dice.Between(62, 70) : dice.Between(28, 42));
    // The cap's section is an ellipse 1 wide and 0.62 high, so its outward direction is not that
    // of the point itself. Aimed gets x times 0.62 and y divided by 0.62, which is square to the
    // surface.
    spots += Lathe({{1, -0.12f}, {0, 0.12f}}, 7)
                 .Scaled(dice.Between(0.11f, 0.17f))
                 .Aimed({on.x * 0.62f, on.y / 0.62f, 0})
                 .At(on.x, on.y + 0.012f, 0)
                 .TurnedY(Lerp(5, 175, 1.0f * i / (kSpots - 1)));
  }
  return Glowing(spots.Painted(palette::kCream), 0.6f);
}

}  // namespace

Shape GrassTuft(Dice& dice) {
  const float height = dice.Between(0.2f, 0.32f);
  const Shape side = Blade(0.08f, height * 0.75f, 0.1f).At(0.05f, 0, 0.01f);
  return Swaying(Sunlit(Blade(0.09f, height, dice.Between(-0.04f, 0.04f)) + side.Paired()), 0.03f);
}

Shape Flower(Color petal, Dice& dice) {
  const Shape head = Bloom(dice.Between(0.11f, 0.15f), petal).TurnedZ(dice.Between(0, 72)).TurnedX(20);
  return Stalked(head, dice.Between(0.22f, 0.34f), dice);
}

Shape WildFlower(Dice& dice) {
  constexpr std::array kColors{kWhite, palette::kYellow, Color::Hex(0xFF9CC0), palette::kLilac,
                               palette::kCoral};
  return Flower(kColors[dice.Below(kColors.size())], dice);
}

Shape Tulip(Color petal, Dice& dice) {
  const Shape cup = Polygon({{-0.05f, -0.03f},
                             {0.05f, -0.03f},
                             {0.095f, 0.05f},
                             {0.085f, 0.18f},
                             {0.04f, 0.125f},
                             {0, 0.195f},
                             {-0.04f, 0.125f},
                             {-0.085f, 0.18f},
                             {-0.095f, 0.05f}});
  return Stalked(cup.Gradient(petal, Lerp(petal, kWhite, 0.35f)), dice.Between(0.24f, 0.33f), dice);
}

Shape Lavender(Dice& dice) {
  const Shape spike =
      Polygon({{0, -0.08f}, {0.05f, 0}, {0.03f, 0.2f}, {0, 0.25f}, {-0.03f, 0.2f}, {-0.05f, 0}})
          .Gradient(Color::Hex(0x9678E0), Color::Hex(0xD9C4FF));
  // Paired acts on the small side spike alone, so the head has three spikes.
  return Stalked(spike + spike.Scaled(0.75f).TurnedZ(-18).At(0.09f, -0.09f, -0.01f).Paired(),
                 dice.Between(0.28f, 0.4f), dice);
}

Shape Sunflower(Dice& dice) {
  const Shape head = Petals(9, 0.27f, palette::kOrange, palette::kYellow) +
                     Polygon(EllipseOutline(0.25f, 0.25f, 8)).Painted(palette::kBark).At(0, 0, -0.01f);
  const float height = dice.Between(0.75f, 1.1f);
  // Stalked lifts the whole head by height, so leaves at -height / 2 end up halfway up the stalk:
  // with a height of 1, at 0.5.
  const Shape leaves =
      Polygon(LeafOutline(0.18f, 0.32f, 3)).Painted(kStalk).TurnedZ(-60).At(0, -height / 2, 0.04f).Paired();
  return Stalked(head.TurnedX(10) + leaves, height, dice);
}

Shape Fern(Dice& dice) {
  const Shape leaf =
      Polygon(LeafOutline(0.15f, dice.Between(0.38f, 0.5f), 3)).Gradient(palette::kLeafDark, palette::kMint);
  Shape fern;
  for (int i = -2; i <= 2; ++i) {
    // The leaves fan from -60 to 60 degrees, shrink to 0.84 at the ends and step forward by i * i,
    // so that overlapping cards keep apart in depth.
    fern += leaf.Scaled(1 - 0.08f * i * i / 2).TurnedZ(i * 30.0f).At(0, 0, -0.01f * i * i);
  }
  return Swaying(Sunlit(fern), 0.03f);
}

Shape Reeds(Dice& dice) {
  const Shape cattail = Polygon(EllipseOutline(0.085f, 0.26f, 6)).Painted(palette::kBark);
  Shape reeds;
  for (int i = -1; i <= 1; ++i) {
    const float height = dice.Between(0.55f, 0.85f);
    const Shape reed = Blade(0.04f, height + 0.25f, 0) + cattail.At(0, height, -0.01f) +
                       Blade(0.08f, height * 0.8f, 0.14f * i + 0.07f);
    reeds += reed.TurnedZ(i * -9.0f).At(i * 0.07f, 0, i * 0.03f);
  }
  return Swaying(Sunlit(reeds), 0.05f);
}

Shape LilyPad(Dice& dice) {
  std::vector<Vec2> outline{{0, 0}};
  // The arc leaves out 40 degrees, and the outline's first point at the centre turns that gap into
  // the notch.
  for (Vec3 point : Arc(dice.Between(0.22f, 0.32f), 20, 340, 8)) outline.emplace_back(point);
  return Polygon(outline)
      .Gradient(kStalk, palette::kLeaf)
      .TurnedX(90)
      .TurnedY(dice.Between(0, 360))
      .At(0, 0.02f, 0);
}

Shape WaterLily(Dice& dice) {
  const Shape petal = Polygon(LeafOutline(0.12f, 0.2f, 2)).Gradient(kWhite, Color::Hex(0xFF8FB8));
  Shape lily;
  for (int i = -2; i <= 2; ++i) lily += petal.TurnedZ(i * 32.0f).At(0, 0.04f, 0.01f * std::abs(i));
  return LilyPad(dice) + Sunlit(lily);
}

Shape Toadstool(float height, Color cap, Dice& dice) {
  const Shape stem = Lathe({{0.2f, 0}, {0.13f, 0.65f}}, 5).Painted(kStem);
  // Modelled about 1 high: the dome adds 0.5 * 0.85 to its base at 0.56, which makes 0.985.
  // Scaling by height at the end therefore gives the real height.
  const Shape top =
      Dome(0.5f, 7, 2).Scaled(1, 0.85f, 1).Gradient(cap, Lerp(cap, kWhite, 0.3f)).At(0, 0.56f, 0);
  const Shape spot =
      Polygon(EllipseOutline(0.17f, 0.15f, 5)).Painted(palette::kCream).TurnedX(30).At(0.1f, 0.77f, -0.41f);
  return (stem + top + spot).TurnedZ(dice.Between(-12, 12)).Scaled(height);
}

Shape GiantMushroom(float height, float capRadius, Color cap, float lean, Dice& dice) {
  // For height 2.9, cap radius 1.45 and lean -8, the stem is about 2.9 - 0.8 = 2.1 high and its
  // top lies 0.29 towards -x.
  const float stemHeight = height - capRadius * 0.55f, girth = capRadius * 0.24f;
  const Vec3 top(stemHeight * std::sin(Radians(lean)), stemHeight, 0);
  const Shape stem = Tube(
      Spline({{0, -0.05f, 0}, {top.x * 0.25f, top.y * 0.5f, 0}, top}, 2),
      [&](float t) { return girth * Lerp(1.5f, 0.8f, std::sqrt(t)); }, 8);
  const Shape collar =
      Lathe({{girth * 1.6f, -0.16f}, {girth * 0.85f, 0.04f}}, 8).At(top * Vec3(0.45f, 0.66f, 0));
  // Starts at the rim point (0.9, -0.1), where the gills end, and has the same 14 sides, so the
  // two meet without a gap.
  const Shape dome = Lathe(
      {{0.9f, -0.1f}, CapProfile(88), CapProfile(64), CapProfile(42), CapProfile(21), CapProfile(0)}, 14);
  const Shape gills = Lathe({{0.2f, -0.2f}, {0.9f, -0.1f}}, 14).Striped(14, kStem, Color::Hex(0xEFCDB8));
  const Shape head = dome.Gradient(cap, Lerp(cap, kWhite, 0.3f)) + gills + CapSpots(dice);
  return (stem + collar).Gradient(Color::Hex(0xF0D9C4), kStem) +
         head.Scaled(capRadius).Turned({14, 0, -lean}).At(top);
}

Shape RoseArch(float width, Dice& dice) {
  // One half of a heart, from the foot out to 0.52 and up to 0.92, then down to the dip at x 0,
  // where Paired joins it to its mirror image.
  const std::vector<Vec3> half = Spline({{0.03f, 0, 0},
                                         {0.36f, 0.3f, 0},
                                         {0.52f, 0.62f, 0},
                                         {0.42f, 0.88f, 0},
                                         {0.18f, 0.92f, 0},
                                         {0, 0.72f, 0}},
                                        2);
  Shape side = Tube(half, 0.06f, 5).Gradient(palette::kHeart, Color::Hex(0xFF9CC0));
  for (size_t i = 1; i < half.size(); i += 2) {
    // i is odd here, so i % 4 alternates between 1 and 3, and the roses between white and yellow.
    // They sit 0.08 forward to clear the tube's radius of 0.06.
    const Color petal = i % 4 == 1 ? kWhite : palette::kYellow;
    side += Sunlit(Bloom(dice.Between(0.055f, 0.07f), petal).TurnedZ(dice.Between(0, 72)))
                .At(half[i] - kForward * 0.08f);
  }
  return side.Paired().Scaled(width);
}

}  // namespace pluvenna
