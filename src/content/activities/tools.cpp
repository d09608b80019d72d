/*
 * Models the tools a slime holds, and draws the line of its fishing rod. Each model is a sum of
 * simple painted solids, often shaped upright or flat and then turned so that the working side
 * faces +z. Shaft and Spike hold what several tools share. The fishing line is drawn straight into
 * the world, since its ends hang on two separate matrices.
 */
#include "content/activities/prop_models.h"

namespace pluvenna::props {
namespace {

using namespace palette;

constexpr Color kSteel = Hex(0x93A1BF), kEdge = Hex(0xF0F5FC);
// Both the end of the rod's limb and the start of the line, so the two stay joined when it
// changes.
constexpr Vec3 kRodTip{0, 0.72f, 0.16f};

// The length counts from the grip upwards. Another 0.09 sticks out below the hand, so a length of
// 0.46 gives 0.55 in all.
Shape Shaft(const Clay& c, float length, Color color) {
  return c.Limb({{0, -0.09f, 0}, {0, length, 0}}, 0.022f).Painted(color);
}

// A curved steel point, reaching along +z.
Shape Spike(const Clay& c, float radius, float length) {
  // The order of the turns matters: the first lays the upright horn along +x, and the second
  // swings it from there to +z.
  return Glossy(c.Horn(radius, length).Gradient(kSteel, kEdge).Bent(38).TurnedZ(-90).TurnedY(-90));
}

}  // namespace

Shape SelfieCamera(const Clay& c) {
  const Shape lens = c.Drum(0.062f, 0.04f).Painted(kCream) +
                     Glossy(c.Ball({0.045f, 0.025f, 0.045f}).Painted(Hex(0x33406B)).At(0, 0.04f, 0));
  const Shape camera = Glossy(c.Block({0.24f, 0.16f, 0.08f}, 0.03f).Painted(kHeart)) +
                       lens.TurnedX(90).At(0, 0, 0.035f) +
                       c.Fine(c.Drum(0.024f, 0.025f).Painted(kYellow).At(0.07f, 0.08f, 0).Paired());
  return c.Limb({{0, -0.05f, 0}, {0, 0.3f, 0}}, 0.013f).Painted(kMetal) + camera.At(0, 0.36f, 0);
}

Shape IceAxe(const Clay& c) {
  // The short spike is turned half round, so it points backwards along -z.
  const Shape head = Spike(c, 0.035f, 0.22f) + Spike(c, 0.035f, 0.08f).TurnedY(180);
  return Shaft(c, 0.32f, kCoral) + head.At(0, 0.3f, 0);
}

Shape Pickaxe(const Clay& c) {
  const Shape head =
      Spike(c, 0.05f, 0.27f).Around(2) + c.Block({0.095f, 0.115f, 0.09f}, 0.02f).Painted(kGold);
  return Shaft(c, 0.48f, kWoodDark) + head.At(0, 0.41f, 0);
}

Shape Axe(const Clay& c) {
  const std::vector<Vec2> outline{{-0.06f, 0.05f},  {0.06f, 0.05f},  {0.19f, 0.115f}, {0.22f, 0},
                                  {0.19f, -0.115f}, {0.06f, -0.05f}, {-0.06f, -0.05f}};
  // The paint goes on before the turn, while the cutting side still lies towards +x. What is
  // beyond 0.12 there becomes the pale edge, and TurnedY(-90) then carries it to +z.
  const Shape blade = Extrusion(outline, 0.062f, 0.016f).Painted([](Vec3 p, Vec3) {
    return p.x > 0.12f ? kEdge : Hex(0xEB4450);
  });
  return Shaft(c, 0.46f, kWood) + Glossy(blade.TurnedY(-90).At(0, 0.37f, 0));
}

Shape Shovel(const Clay& c) {
  const std::vector<Vec2> outline{{-0.1f, 0},    {0, -0.01f}, {0.1f, 0},
                                  {0.1f, 0.13f}, {0, 0.24f},  {-0.1f, 0.13f}};
  // The ring stands upright below the grip: its centre line reaches up to -0.14 + 0.045 = -0.095,
  // just where the shaft ends at -0.09.
  return Shaft(c, 0.24f, kWood) + c.Fine(c.Ring(0.045f, 0.016f).TurnedX(90).Painted(kBlue).At(0, -0.14f, 0)) +
         Glossy(c.Cushion(outline, 0.04f).Gradient(Hex(0x3F8FE8), kSky).At(0, 0.2f, 0));
}

Shape Brush(const Clay& c) {
  return Shaft(c, 0.15f, kCoral) + Glossy(c.Drum(0.042f, 0.05f).Painted(kGold).At(0, 0.14f, 0)) +
         c.Drop(0.07f).Gradient(kCream, kBark).At(0, 0.165f, 0);
}

Shape Hammer(const Clay& c) {
  const Shape head =
      c.Drum(0.078f, 0.1f).Painted(kSteel) + c.Drum(0.09f, 0.035f).Painted(kEdge).At(0, 0.09f, 0);
  return Shaft(c, 0.3f, kWoodDark) + Glossy(head.TurnedX(90).Around(2).At(0, 0.32f, 0));
}

Shape Magnifier(const Clay& c) {
  // The glass still lies flat here, so a gradient along kForward runs up and down once the whole
  // lens is stood up by TurnedX(90).
  const Shape glass = Glowing(c.Ball({0.125f, 0.02f, 0.125f}).Gradient(Hex(0xE6FBFF), kSky, kForward), 0.6f);
  return Shaft(c, 0.09f, kBark) +
         Glossy(c.Ring(0.13f, 0.022f).Painted(kGold) + glass).TurnedX(90).At(0, 0.23f, 0);
}

Shape Hanky(const Clay&) {
  constexpr int kChecks = 4;
  constexpr float kWidth = 0.25f;
  const auto gingham = [](Vec3 p, Vec3) {
    // Adding 1 keeps the value positive, so the cast rounds down on both sides of the middle. An x
    // of 0.03 gives 4.48 and is even, while -0.03 gives 3.52 and is odd. The two directions add up
    // to 0, 1 or 2, which makes white, half pink or full pink.
    const auto odd = [](float at) { return static_cast<int>((at / kWidth + 1) * kChecks) % 2; };
    return Lerp(kWhite, Hex(0xFF6F91), (odd(p.x) + odd(p.y)) / 2.0f);
  };
  // The sheet has as many cells as the pattern has checks, so a face never straddles two colours.
  const Shape cloth = Sheet(kChecks, kChecks, [](float u, float v) {
    return Vec3((u - 0.5f) * kWidth, (v - 0.5f) * kWidth, 0.012f * Wave(u + v, 1));
  });
  return Glowing(cloth.PaintedFaces(gingham).TwoSided().TurnedZ(25).At(0, 0.03f, 0.025f), 0.5f);
}

Shape MilkBottle(const Clay& c) {
  const Shape bottle =
      c.Pot({{0, -0.1f}, {0.068f, -0.085f}, {0.074f, 0.05f}, {0.042f, 0.12f}, {0.042f, 0.17f}});
  return Glossy(bottle + c.Drum(0.082f, 0.07f).Painted(Hex(0x4FA3F0)).At(0, -0.045f, 0) +
                c.Drum(0.05f, 0.028f).Painted(kCoral).At(0, 0.155f, 0))
      .At(0, 0.03f, 0.05f);
}

Shape FishingRod(const Clay& c) {
  return c.Limb({{0, -0.1f, 0}, {0, 0.35f, 0.02f}, kRodTip}, 0.024f, 0.013f).Gradient(Hex(0x2F6FD0), kGem) +
         c.Fine(Glossy(c.Drum(0.045f, 0.05f).Painted(kCoral).TurnedZ(90).At(0.025f, 0.11f, 0.045f)));
}

void DrawFishingLine(const Easel& easel, const Mat4& bobber) {
  // A line of unit length along kForward, so that its z scale below is its length in the world.
  static const Figure line([](const Clay&) { return Glowing(Rod({}, kForward, 0.005f, 3)); });
  static const Figure floater([](const Clay& c) {
    return Glossy(c.Ball(0.05f).PaintedFaces([](Vec3 p, Vec3) { return p.y > 0 ? Hex(0xF2404F) : kWhite; }));
  });
  const Vec3 tip = easel.ToWorld(kRodTip), span = Vec3(bobber[3]) - tip;
  // Turns the unit line from kForward towards the bobber and stretches it along z alone, which
  // keeps its thickness. A bobber 3 below the tip and 4 ahead of it gives a scale of {1, 1, 5}.
  easel.DrawInWorld(line, Compose(tip, Quat(kForward, Normalized(span)), {1, 1, glm::length(span)}));
  easel.DrawInWorld(floater, bobber);
}

}  // namespace pluvenna::props
