/*
 * Models the things that the slime finds, wears or meets, and moves those that are alive.
 * Functions that return a Shape build geometry from a Clay, which picks the number of sides to
 * suit a size. The Draw functions wrap such shapes in static Figures, built on the first call and
 * reused in every later one, and work out each pose from the age alone. No state passes from frame
 * to frame, so any age can be drawn in any order.
 */
#include <array>
#include <cmath>

#include "content/activities/prop_models.h"

namespace pluvenna::props {
namespace {

using namespace palette;

constexpr Color kInk = Hex(0x3A2530);
constexpr Color kRed = Hex(0xF2404F);

// The pupil is a ball of 0.62 radii pushed out by 0.55, so along x it reaches 1.17 radii and shows
// through the white.
Shape BeadyEyes(const Clay& c, float radius, Vec3 at) {
  return c.Fine((c.Ball(radius) + c.Ball(radius * 0.62f).Painted(kInk).At(radius * 0.55f, 0, radius * 0.15f))
                    .At(at)
                    .Paired());
}

// Hangs by its mouth, with its flank towards +z.
Shape Fish(const Clay& c) {
  // The body stays in white and grey because DrawCatch gives each fish its colour when drawing it.
  // The tail is modelled at the top, and the half turn about z at the end brings it down.
  const Shape body = c.Petal(0.09f, 0.24f, 0.15f).Gradient(kWhite, Hex(0xB8B8B8), kForward) +
                     c.Leaf(0.07f, 0.12f, 0.02f).TurnedZ(-35).Paired().TurnedY(90).At(0, 0.21f, 0);
  return Glossy(body + BeadyEyes(c, 0.022f, {0.028f, 0.06f, 0})).Turned({0, 90, 180});
}

constexpr Color kSharkBack = Hex(0x5C86C4);
// Head, jaw and body are all placed at this z, so that they turn about one point.
constexpr float kJawHinge = -0.3f;

Shape Teeth(const Clay& c, float radius, float centreZ) {
  Shape teeth;
  // Steps of 30 are exact in a float, so the loop does reach 90 and sets seven teeth in a half
  // circle.
  for (float yaw = -90; yaw <= 90; yaw += 30) teeth += Cone(0.03f, 0.07f, 4).At(0, 0, radius).TurnedY(yaw);
  return c.Fine(Glowing(teeth.At(0, 0, centreZ), 0.7f));
}

// Both jaws are modelled about their hinge, and the body and the tail about their joint.
Shape SharkHead(const Clay& c) {
  const Shape snout =
      Dome(1, c.Sides(0.25f), 4).Scaled(0.21f, 0.22f, 0.3f).Gradient(Hex(0x9FC0E8), kSharkBack);
  // The dome is open below, and this disc closes it. It has the same 0.21 and 0.3 as the snout so
  // that the rims meet, and it is turned inside out to be seen from underneath.
  const Shape palate = Disc(1, c.Sides(0.25f)).Scaled(0.21f, 1, 0.3f).InsideOut().Painted(Hex(0xB33A55));
  // The teeth are modelled pointing up, as the lower jaw needs them. The negative y makes them
  // hang from the upper one.
  return Glossy(snout + palate + BeadyEyes(c, 0.048f, {0.15f, 0.12f, 0.06f})).At(0, 0, 0.12f) +
         Teeth(c, 0.17f, 0.2f).Scaled(1, -1, 1);
}

Shape SharkJaw(const Clay& c) {
  const Shape chin = Dome(1, c.Sides(0.2f), 3).Scaled(0.19f, -0.13f, 0.26f).Painted(Hex(0xEDF5FF));
  const Shape tongue = Disc(1, c.Sides(0.2f)).Scaled(0.19f, 1, 0.26f).Painted(Hex(0xE0607A));
  return Glossy(chin + tongue).At(0, 0, 0.11f) + Teeth(c, 0.15f, 0.17f);
}

Shape SharkBody(const Clay& c) {
  // The profile is drawn upwards, and the turn lays its y along -z: the end at 0.46 comes to lie
  // at z -0.46, around the tail fins at -0.41.
  const Shape trunk =
      c.Pot({{0, -0.12f}, {0.19f, -0.02f}, {0.19f, 0.15f}, {0.1f, 0.34f}, {0.03f, 0.46f}}).TurnedX(-90);
  const auto fin = [&](float length) {
    return c.Leaf(length * 0.72f, length, 0.05f).Painted(kSharkBack).TurnedY(90);
  };
  // Faces that look down by more than -0.5 are pale, and those that look level or up take the
  // back's colour. The trunk is painted after its turn, so the normals are already those of the
  // lying body.
  const auto counterShaded = [](Vec3, Vec3 normal) {
    return Lerp(Hex(0xEDF5FF), kSharkBack, SmoothStep(-0.5f, 0, normal.y));
  };
  return Glossy(trunk.Painted(counterShaded) + fin(0.27f).TurnedX(-28).At(0, 0.11f, -0.08f) +
                fin(0.24f).TurnedX(-35).At(0, 0, -0.41f) + fin(0.18f).TurnedX(-140).At(0, 0, -0.41f) +
                fin(0.2f).Turned({-25, 20, -125}).At(0.14f, -0.06f, -0.06f).Paired());
}

Shape Toadstool(const Clay& c, Color cap) {
  Shape spots;
  // Steps of 72 degrees give five spots. Each is set on the crown at 0.136, just under the cap's
  // 0.14, and then swung 52 degrees down the side, so it stays half sunk in the surface.
  for (float yaw = 0; yaw < 360; yaw += 72) {
    spots += c.Ball({0.06f, 0.02f, 0.06f}).Scaled(0.5f).At(0, 0.136f, 0).Turned({52, yaw, 0});
  }
  const Shape hat = Glossy(Dome(0.14f, c.Sides(0.2f), 4).Gradient(cap, Lerp(cap, kWhite, 0.25f))) +
                    Disc(0.14f, c.Sides(0.2f)).InsideOut().Painted(kSand) + c.Fine(spots);
  return c.Pot({{0, -0.05f}, {0.034f, -0.03f}, {0.028f, 0.07f}, {0.024f, 0.19f}}).Painted(kCream) +
         hat.Scaled(1.08f, 0.7f, 1.08f).At(0, 0.17f, 0);
}

// The cloud and the blast share this one ball and give it their own colours and sizes.
const Figure& Puff() {
  static const Figure puff([](const Clay& c) { return Glowing(c.Ball(0.13f), 0.35f); });
  return puff;
}

}  // namespace

Shape SwimRing(const Clay& c) {
  constexpr int kStripes = 8;
  const int tubeSides = c.Sides(0.105f);
  // Rounds the sides down to a multiple of the stripes, so that each stripe covers whole segments:
  // 30 sides become 24. Sides() must give at least 8 here, or nothing is left.
  const Shape ring = Torus(0.46f, 0.105f, c.Sides(0.56f) / kStripes * kStripes, tubeSides);
  return Glossy(ring.Striped(kStripes, Hex(0xFF5F6B), kWhite));
}

Shape Snapshot(const Clay& c) {
  // The face is built looking towards -z, with its features 0.003 in front. The half turn then
  // points it at the viewer, and the small steps in depth keep the layers from flickering through
  // each other.
  const Shape sitter = c.Oval(0.15f, 0.12f).Painted(kYellow) +
                       c.Oval(0.018f, 0.028f).Painted(kInk).At(0.028f, 0.005f, -0.003f).Paired() +
                       c.Oval(0.05f, 0.05f).Painted(kHeart).At(0.05f, 0.055f, -0.003f);
  return Glowing(Box({0.27f, 0.32f, 0.008f}) +
                     Box({0.22f, 0.21f, 0.014f}).Gradient(kGrass, kSky).At(0, 0.028f, 0) +
                     c.Fine(sitter.TurnedY(180).At(0, 0.005f, 0.011f)),
                 0.7f);
}

Shape HairFlower(const Clay& c) {
  return Glowing(c.Blossom(0.16f, Hex(0xFF5C9E), kYellow), 0.3f).TurnedX(70) +
         c.Leaf(0.09f, 0.22f, 0.02f).Painted(kLeafDark).TurnedZ(-115).At(0, 0, -0.03f).Paired();
}

Shape Diamond(const Clay&) {
  // The eight sides are the cut of the stone, not a level of detail, so the Clay is not asked.
  const Shape cut = Lathe({{0, -0.15f}, {0.16f, 0.04f}, {0.095f, 0.12f}, {0, 0.12f}}, 8).Flat();
  return Glowing(Glossy(cut.Gradient(Hex(0x2E9BFF), Hex(0xC2F2FF)).Mottled(0.16f)), 0.4f);
}

Shape SandHeap(const Clay& c) {
  return c.Pot({{0.27f, -0.01f}, {0.17f, 0.09f}, {0.07f, 0.18f}, {0, 0.2f}})
      .Roughened(0.025f, 1, 0.12f)
      .Gradient(kEarth, kWood);
}

Shape Coin(const Clay& c) {
  const Shape side =
      c.Ring(0.125f, 0.022f).Painted(Hex(0xFFDE59)).TurnedX(90) + c.Star(0.085f).Painted(Hex(0xFFF0A0));
  // The turn points the drum's height along z, and half of its 0.024 is taken off to centre it.
  return Glowing(Glossy(c.Drum(0.125f, 0.024f).Painted(Hex(0xF5A81F)).TurnedX(90).At(0, 0, -0.012f) + side),
                 0.4f);
}

Shape Mushroom(const Clay& c) { return Toadstool(c, kRed); }

void DrawExclamation(const Easel& easel, float age) {
  static const Figure mark([](const Clay& c) {
    const Shape stroke =
        c.Limb({{0, 0.11f, 0}, {0, 0.25f, 0}}, 0.024f, 0.045f) + c.Ball(0.034f).At(0, 0.02f, 0);
    return Glowing(Glossy(stroke.Painted(kRed)), 0.6f);
  });
  easel.Draw(mark, {.turn = {0, 0, 9 * Wave(age, 3)}});
}

void DrawFlag(const Easel& easel, float age) {
  static const Figure pole([](const Clay& c) {
    return c.Limb({{0, 0, 0}, {0, 0.74f, 0}}, 0.016f).Painted(kCream) +
           Glossy(c.Ball(0.036f).Painted(kGold).At(0, 0.76f, 0));
  });
  static const Figure pennant([](const Clay& c) {
    // u runs from the pole to the tip and v across the cloth. The height shrinks from 0.27 at the
    // pole to about 0.014 at the tip, which makes the pennant's point.
    const Shape cloth = Sheet(c.Sides(0.04f), 1, [](float u, float v) {
      return Vec3(0.03f * Wave(u, 1), (v - 0.5f) * 0.27f * (1 - 0.95f * u), 0.38f * u);
    });
    const Shape badge = c.Heart(0.1f).Scaled(1, 1, 2.2f).TurnedY(90).At(0.01f, 0, 0.11f);
    return Glowing(cloth.TwoSided().Painted(kRed) + c.Fine(badge), 0.5f);
  });
  easel.Draw(pole);
  // The pennant is a figure of its own so that it can swing while the pole stands still.
  easel.Draw(pennant, {{0, 0.58f, 0}, {0, 16 * Wave(age, 1.3f), 0}});
}

void DrawCatch(const Easel& easel, float age) {
  static const Figure fish(Fish);
  constexpr std::array kScales{Hex(0xFF9A4D), Hex(0x6FC8FF), Hex(0xFF8FB8)};
  for (int i = 0; i < std::ssize(kScales); ++i) {
    // Each fish lags 0.13 seconds behind its neighbour. They fan out at -50, 0 and 50 degrees,
    // with the middle one 0.05 nearer so that they do not cut into each other.
    const float flap = Wave(age + 0.13f * i, 2.6f);
    easel.Draw(fish, {{0, -0.04f, 0.05f * (i % 2)}, {0, 18 * flap, (i - 1) * 50.0f + 12 * flap}, 1.2f},
               kScales[i]);
  }
}

void DrawShark(const Easel& easel, float age) {
  static const Figure head(SharkHead), jaw(SharkJaw), body(SharkBody);
  // Each jaw opens by 13 to 31 degrees, one up and one down, so the whole mouth gapes by 26 to 62.
  const float gape = 22 + 9 * Wave(age, 2.5f);
  const Vec3 hinge{0, 0, kJawHinge};
  easel.Draw(head, {hinge, {-gape, 0, 0}});
  easel.Draw(jaw, {hinge, {gape, 0, 0}});
  easel.Draw(body, {hinge, {9 * Wave(age, 2), 14 * Wave(age, 3), 0}});
}

void DrawRainCloud(const Easel& easel, float age) {
  static const Figure drop(
      [](const Clay& c) { return Glowing(c.Drop(0.017f).Scaled(1, 1.9f, 1).Painted(Hex(0x8FDCFF))); });
  constexpr std::array<Pose, 5> kPuffs{{{.at = {0, 0.08f, 0}, .size = 1.5f},
                                        {.at = {0.23f, 0.02f, 0.04f}, .size = 1.2f},
                                        {.at = {-0.23f, 0.03f, 0.03f}, .size = 1.25f},
                                        {.at = {0.42f, -0.01f, 0}, .size = 0.85f},
                                        {.at = {-0.43f, -0.01f, 0}, .size = 0.8f}}};
  for (const Pose& puff : kPuffs) easel.Draw(Puff(), puff, Hex(0xAEBBDB));
  // From afar the puffs are enough, and the 28 drops are saved.
  if (!easel.Near()) return;

  // It rains all round the slime, which keeps dry in the middle.
  constexpr int kDrops = 28;
  constexpr float kFall = 1.25f;
  for (int i = 0; i < kDrops; ++i) {
    // A drop falls for about 0.77 seconds and starts again at the top. The 0.382 scatters the
    // phases: the first four begin at 0, 0.382, 0.764 and 0.146.
    const float fallen = glm::fract(age * 1.3f + i * 0.382f);
    // The way out grows with the root of the fall, so each drop flies in an arc. It starts 0.3
    // from the middle and ends between 0.6 and 0.76 away.
    const Vec3 way =
        Euler(0, i * 360.0f / kDrops, 0) * kForward * (0.3f + (0.3f + 0.08f * (i % 3)) * std::sqrt(fallen));
    easel.Draw(drop, {way - kUp * (0.1f + kFall * fallen)});
  }
}

void DrawMushroomCrop(const Easel& easel, float age) {
  static const std::array crop{Figure(Mushroom),
                               Figure([](const Clay& c) { return Toadstool(c, Hex(0xA86FF0)); }),
                               Figure([](const Clay& c) { return Toadstool(c, Hex(0xFFA22E)); })};
  constexpr std::array<Pose, 5> kPlaces{{{{0.02f, -0.04f, 0.15f}, {14, 0, -4}, 1.15f},
                                         {{0.22f, -0.08f, 0.08f}, {8, 0, -36}, 1},
                                         {{-0.21f, -0.07f, 0.1f}, {8, 0, 34}, 1.05f},
                                         {{0.33f, -0.2f, 0.1f}, {8, 0, -64}, 0.7f},
                                         {{-0.34f, -0.2f, 0.08f}, {8, 0, 66}, 0.65f}}};
  for (int i = 0; i < std::ssize(kPlaces); ++i) {
    Pose pose = kPlaces[i];
    // The mushrooms sprout a quarter of a second apart, and the fifth starts after one second.
    pose.size *= PopIn(age - 0.25f * i);
    // Three colours serve five places, so the two smallest repeat the first two.
    easel.Draw(crop[i % crop.size()], pose);
  }
}

void DrawRuneBlast(const Easel& easel, float age) {
  static const Figure flash([](const Clay& c) {
    return Glowing(c.Star(0.42f, 9).Painted(Hex(0xFF7A3D)) +
                   c.Star(0.28f, 7).Painted(kYellow).At(0, 0, 0.1f));
  });
  // One great bang, and then it goes on sputtering.
  constexpr float kBang = 0.6f, kSputter = 0.55f;
  // The larger of the two sizes wins: the bang at first, and later the sputter between 0.52 and
  // 0.8, which also keeps the flash from vanishing.
  const float size = std::max(2.1f * Swell(Clamp01(age / kBang)), 0.66f + 0.14f * Wave(age, 1 / kSputter));
  easel.Draw(flash, {{0, 0, 0.12f}, {0, 0, 40 * age}, size * PopIn(age, 0.1f)});

  constexpr int kPuffs = 9;
  for (int i = 0; i < kPuffs; ++i) {
    // During the bang all puffs drift out together. After it each one loops on its own phase,
    // about 1.7 seconds a round.
    const float drift = age < kBang ? age / kBang : glm::fract((age - kBang) * 0.6f + i * 0.382f);
    // The nine puffs fan out from -80 to 80 degrees about straight up, and rise further as they
    // drift.
    const Vec3 way = Euler(0, 0, i * 20.0f - 80) * kUp * (0.16f + 0.2f * drift) + kUp * 0.16f * drift;
    easel.Draw(Puff(), {.at = way, .size = 0.85f * Swell(drift)}, i % 2 ? kLilac : Hex(0x8C85AD));
  }
}

}  // namespace pluvenna::props
