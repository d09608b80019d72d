/*
 * Builds trees, bushes and cut wood from lathes, balls and tubes. Most of the trees are modelled
 * about 1 high and then scaled, so the decimals in them are shares of the height; Palm, the bushes
 * and the cut wood work in final sizes. A Foliage pair supplies the two ends of a crown's
 * gradient, and the dice vary the shapes. Swaying wraps the finished, scaled tree, so trunk and
 * crown move as one.
 */
#include "content/island/scenery/trees.h"

#include <cmath>

#include "content/island/scenery/marks.h"

namespace pluvenna {
namespace {

constexpr Color kHeartwood = Color::Hex(0xF6D9A4);

// One ball of leaves. Each is shaded by itself, which keeps the balls of a crown apart.
Shape Puff(float radius, Foliage foliage, Dice& dice, int sides) {
  return Sphere(radius, sides, sides / 2 + 1)
      .Scaled(1, 0.88f, 1)
      .Roughened(radius * 0.07f, dice.Below(99), radius * 0.7f)
      .Gradient(foliage.shade, foliage.light, {-0.25f, 1, -0.1f});
}

Shape Trunk(float radius, float height, Color color, Dice& dice) {
  return Lathe({{radius * 1.7f, 0}, {radius * 1.05f, height * 0.2f}, {radius * 0.8f, height}}, 6)
      .Bent(dice.Between(-12, 12))
      .Gradient(color, Lerp(color, palette::kCocoa, 0.35f));
}

// Berries or fruit over the side of a ball that the camera sees.
Shape Dots(int count, float ballRadius, float radius, Color color, Dice& dice, int sides = 6) {
  Shape dots;
  for (int i = 0; i < count; ++i) {
    // Spreads the dots evenly and alternates a low and a high row. With a count of 4 they sit at
    // about -49, -16, 16 and 49 degrees across.
    const float across = Lerp(-65, 65, (i + 0.5f) / count), up = (i % 2 == 0 ? 8 : 42) + dice.Between(-9, 9);
    const Vec3 out = Euler(up, across, 0) * -kForward;
    dots += Dome(radius, sides, sides / 3).Aimed(out).At(out * ballRadius);
  }
  return dots.Painted([color](Vec3, Vec3 normal) { return Lerp(color, kWhite, 0.3f * normal.y); });
}

Shape Frond(float length) {
  return Sheet(2, 4,
               [&](float u, float v) {
                 // The leaf narrows to a point at both ends; 0.999 keeps the sine from slipping
                 // below zero at the tip, which would cross the two edges.
                 const float across =
                     (u - 0.5f) * length * 0.42f * std::sin(std::pow(v, 0.7f) * kPi * 0.999f);
                 // Rises to about 0.15 of the length, then droops to 0.2 below the base. The
                 // `across` term folds both halves down from the midrib, which needs an even
                 // number of columns.
                 return Vec3(across, length * (0.75f * v - 0.95f * v * v) - std::abs(across) * 0.5f,
                             length * v);
               })
      .Gradient(foliage::kFir.shade, Color::Hex(0x5FC765), {0, 0.6f, 1})
      .TwoSided();
}

Shape CutFace(float radius) {
  return Lathe({{radius, 0}, {radius * 0.8f, 0.02f}, {0, 0.02f}}, 8).PaintedFaces([&](Vec3 centre, Vec3) {
    // The test falls between the face centres of the rim, near 0.83 of the radius, and those of
    // the inner disc, near 0.49, so only the rim looks like bark.
    return std::hypot(centre.x, centre.z) > radius * 0.65f ? palette::kWoodDark : kHeartwood;
  });
}

}  // namespace

Shape RoundTree(float height, Foliage foliage, Dice& dice) {
  const Foliage lower{foliage.shade, Lerp(foliage.shade, foliage.light, 0.78f)};
  const Foliage upper{Lerp(foliage.shade, foliage.light, 0.1f), foliage.light};
  // Mirrors the lower balls at random, which gives two basic outlines.
  const float side = dice.Below(2) == 0 ? 1 : -1;
  const Shape crown = Puff(0.3f, upper, dice, 10).At(0, 0.73f, 0) +
                      Puff(dice.Between(0.19f, 0.22f), lower, dice, 8).At(0.23f * side, 0.54f, -0.06f) +
                      Puff(dice.Between(0.16f, 0.19f), lower, dice, 8).At(-0.24f * side, 0.58f, -0.03f) +
                      Puff(0.16f, lower, dice, 7).At(-0.05f * side, 0.51f, -0.2f);
  return Swaying((Trunk(0.055f, 0.55f, palette::kBark, dice) + crown).Scaled(height), 0.05f);
}

Shape FruitTree(float height, Color fruit, Dice& dice) {
  // The fruit sits at 0.33 on a ball of 0.36, so it is partly sunk in the leaves.
  const Shape crown = Puff(0.36f, foliage::kGreen, dice, 14) + Dots(6, 0.33f, 0.052f, fruit, dice, 9);
  return Swaying((Trunk(0.055f, 0.5f, palette::kBark, dice) + crown.At(0, 0.68f, 0)).Scaled(height), 0.05f);
}

Shape Poplar(float height, Foliage foliage, Dice& dice) {
  const Shape crown =
      Lathe({{0, 0.22f}, {0.14f, 0.28f}, {0.19f, 0.44f}, {0.16f, 0.68f}, {0.08f, 0.92f}, {0, 1}}, 8)
          .Roughened(0.015f, dice.Below(99), 0.15f)
          .Gradient(foliage.shade, foliage.light);
  return Swaying((Trunk(0.03f, 0.3f, Color::Hex(0xEBDDC4), dice) + crown).Scaled(height), 0.07f);
}

Shape Pine(float height, Foliage foliage, Dice& dice) {
  constexpr int kTiers = 3;
  Shape pine = Lathe({{0.06f, 0}, {0.04f, 0.22f}}, 5).Painted(palette::kBark);
  for (int tier = 0; tier < kTiers; ++tier) {
    // The tiers overlap: they start at 0.18, 0.41 and 0.64 and end at 0.60, 0.80 and 1. Only the
    // last closes to a point; the others' open tops are hidden in the tier above. Another kTiers
    // needs new steps to end at 1 again.
    const float radius = 0.31f - 0.07f * tier, tall = 0.42f - 0.03f * tier;
    const Color tip = Lerp(foliage.shade, foliage.light, 0.9f + 0.1f * tier);
    const Color hem = Lerp(foliage.shade, foliage.light, 0.08f * tier);
    pine +=
        Lathe({{radius * 0.8f, -0.035f}, {radius, 0.02f}, {tier == kTiers - 1 ? 0 : radius * 0.25f, tall}}, 7)
            .Gradient(hem, tip)
            .Turned({dice.Between(-4, 4), dice.Between(0, 50), 0})
            .At(0, 0.18f + 0.23f * tier, 0);
  }
  return Swaying(pine.Scaled(height), 0.03f);
}

Shape Palm(float height, float lean, Dice& dice) {
  constexpr int kFronds = 7;
  const Vec3 top(height * std::sin(Radians(lean)), height * 0.88f, 0);
  const Shape trunk =
      TaperedTube(Spline({{0, -0.1f, 0}, {top.x * 0.65f, top.y * 0.45f, 0}, top}, 3), 0.17f, 0.09f, 6);
  Shape crown = Sphere(0.11f, 6, 3).Painted(palette::kBark).At(0.13f, -0.1f, 0).Around(3);
  for (int i = 0; i < kFronds; ++i) {
    crown +=
        Frond(height * dice.Between(0.38f, 0.46f)).Turned({i % 2 * -22.0f, 360.0f * i / kFronds + lean, 0});
  }
  return Swaying(trunk.Banded(6, palette::kWoodDark, Color::Hex(0xCE9F6C)) + crown.At(top), 0.09f);
}

Shape Bush(float radius, Foliage foliage, Dice& dice) {
  const auto lump = [&](float size) {
    return Lathe({{0.85f, 0}, {1, 0.45f}, {0.68f, 1.05f}, {0, 1.3f}}, 7)
        .TurnedY(dice.Between(0, 50))
        .Scaled(size)
        .Gradient(foliage.shade, foliage.light);
  };
  const float side = dice.Below(2) == 0 ? radius : -radius;
  return lump(radius) + lump(radius * dice.Between(0.55f, 0.7f)).At(side * 0.95f, 0, -radius * 0.3f);
}

Shape BerryBush(float radius, Color berry, Dice& dice) {
  return Bush(radius, foliage::kGreen, dice) +
         Dots(4, radius * 0.87f, 0.075f, berry, dice).At(0, radius * 0.42f, 0);
}

Shape Cactus(float height) {
  const Shape arm = Tube(
      {{0, 0, 0}, {0.22f, 0.02f, 0}, {0.29f, 0.12f, 0}, {0.29f, 0.28f, 0}, {0.29f, 0.33f, 0}},
      [](float t) { return t < 1 ? 0.085f : 0.04f; }, 5);
  const Shape body =
      Capsule(0.16f, 1.15f, 7).At(0, -0.15f, 0) + arm.At(0, 0.45f, 0) + arm.Mirrored().At(0, 0.3f, 0);
  const Shape flower =
      Extrusion(StarOutline(0.1f, 0.055f), 0.03f).Painted(palette::kHeart).TurnedX(35).At(0.05f, 1, -0.07f);
  return (body.Gradient(foliage::kFir.shade, foliage::kGreen.light) + flower).Scaled(height);
}

Shape Stump(float radius, float height) {
  return Lathe({{radius * 1.35f, 0}, {radius * 1.05f, height * 0.35f}, {radius, height}}, 8)
             .Painted(palette::kBark) +
         CutFace(radius).At(0, height, 0);
}

Shape CutLog(float radius, float length) {
  // Turning sends the cut end to -z, and the shift by half the length centres the log. Only that
  // end is closed.
  return (Lathe({{radius, 0}, {radius, length}}, 8).Painted(palette::kBark) +
          CutFace(radius).At(0, length, 0))
      .TurnedX(-90)
      .At(0, radius, length / 2);
}

}  // namespace pluvenna
