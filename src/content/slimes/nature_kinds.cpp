/*
 * Describes one slime per public function as a series of calls on a Sculptor. Body comes first,
 * because marks, coats and the roots of loose parts are all measured on the form it sets. Add
 * takes shapes in the slime's own space and lets them sway with the jelly, while Top, Pair and
 * Tail take shapes modelled round their own root at the origin, which are then moved to the body
 * and bend from there. Pair also adds the mirror image. Each function runs once for every degree
 * of detail, and whatever is wrapped in Fine vanishes from the far mesh.
 */
#include <cmath>

#include "content/slimes/kinds.h"

namespace pluvenna::kinds {
namespace {

using namespace palette;

// A hem that rises and falls `count` times round the body, and is highest over the face.
auto Scalloped(float pitch, float depth, int count) {
  // Gives the hem's pitch in degrees, and captures by value because the function outlives this
  // call. Scalloped(27, 2, 10) is 27 + 2 + 7 = 36 at yaw 0 and 27 + 2 - 7 = 22 at the back. A
  // whole count makes the ends meet at 180.
  return
      [=](float yaw) { return pitch + depth * std::cos(Radians(yaw * count)) + 7 * std::cos(Radians(yaw)); };
}

Shape GreenLeaf(const Sculptor& s, float width, float length) {
  return s.Leaf(width, length, 0.045f).Gradient(Hex(0x3FA94F), Hex(0x86DB5A));
}

Shape Cherry(const Sculptor& s) {
  return Glossy(s.Ball(0.07f).Gradient(Hex(0xD9244A), Hex(0xFF5A6E))) +
         s.Fine(s.Limb({{0, 0.05f, 0}, {-0.015f, 0.12f, 0}, {-0.06f, 0.17f, 0}}, 0.009f).Painted(kLeafDark));
}

}  // namespace

void Sprout(Sculptor& s) {
  s.Body(Hex(0xC2F55C), Hex(0xFFFFD9), {.tip = 0.06f});
  s.face.iris = Hex(0x5FA83C);
  // The stem's last knot is also the root of both leaves, so they stay joined when it moves.
  const Vec3 fork{0.01f, 0.1f, 0};
  s.Top(s.Limb({{0, -0.03f, 0}, {-0.008f, 0.04f, 0}, fork}, 0.02f, 0.016f).Painted(Hex(0x4FB552)) +
        Glossy(GreenLeaf(s, 0.17f, 0.27f).Bent(35).TurnedZ(-38).At(fork) +
               GreenLeaf(s, 0.14f, 0.21f).Bent(-35).TurnedZ(42).At(fork)));
}

void Dewdrop(Sculptor& s) {
  s.Body(Hex(0x45B8FF), Hex(0xB5ECFF), {.height = 0.4f, .tip = 0.2f, .curl = -0.07f, .taper = 0.2f});
  s.face = {.iris = Hex(0x3D8FE0), .ink = Hex(0x222A52), .cheeks = Hex(0xFFB5D2)};
  // Nothing joins the droplet to the body. Its foot lies 0.26 from the root, past the 0.24 over
  // which loose parts stiffen, so that end swings fully with the joint.
  s.Pair(Glossy(s.Drop(0.045f).Gradient(Hex(0x5CC8FF), Hex(0xD6F5FF)).TurnedZ(140).At(0.17f, 0.2f, 0)),
         {90, 48}, {14, 0.6f});
}

void Strawberry(Sculptor& s) {
  s.Body(Hex(0xFF4F6B), Hex(0xFF8F9C), {.height = 0.39f, .taper = 0.14f});
  s.face = {.iris = Hex(0xC23B55), .cheeks = Hex(0xFFC4C9), .lashes = true};
  const Shape seed = s.Fine(s.Oval(0.026f, 0.044f).Painted(Hex(0xFFF1A8)));
  for (int row = 0; row < 3; ++row) {
    // Ten places to a row, 36 degrees apart, with the middle row shifted by half a step. The rows
    // lie at pitches -10, 15 and 40; the lower two leave out yaws within 50 degrees of the front
    // to keep the face clear, so they hold 7 and 8 seeds.
    for (float yaw = row % 2 * 18.0f - 180; yaw < 180; yaw += 36) {
      if (row == 2 || std::abs(yaw) > 50) s.Add(s.Mark(seed, {yaw, row * 25.0f - 10}));
    }
  }
  const Shape sepal = GreenLeaf(s, 0.15f, 0.29f).TurnedY(90).Bent(55).TurnedZ(-72);
  s.Top(sepal.Around(6).At(0, 0.005f, 0) +
        s.Limb({{0, 0, 0}, {0, 0.08f, 0}, {0.04f, 0.14f, 0}}, 0.026f, 0.02f).Painted(kLeafDark));
}

void Sunflower(Sculptor& s) {
  s.Body(Hex(0xF0A95B), Hex(0xFFDDA0), {.radius = 0.37f});
  s.face.cheeks = Hex(0xFF8E7A);
  const Shape petal = s.Leaf(0.2f, 0.27f, 0.06f).Gradient(Hex(0xFFA81F), Hex(0xFFE94F));
  constexpr int kPetals = 9;
  for (int i = 0; i < kPetals; ++i) {
    // Lifted first and turned afterwards, so the petals fan out round a common centre, 25 degrees
    // apart from -100 to 100. The float divisor keeps the division from rounding down to 0.
    const Shape placed = petal.At(0, 0.31f, 0).TurnedZ(Lerp(-100, 100, i / (kPetals - 1.0f)));
    // Every other petal sits 0.03 further forward, so overlapping neighbours don't share a plane.
    s.Add(Glowing(placed.TurnedX(-10).At(0, 0.25f, i % 2 * 0.03f + 0.04f), 0.25f));
  }
  s.Tail(GreenLeaf(s, 0.17f, 0.27f).Turned({-55, 35, 0}).Paired(), -5);
}

void Toadstool(Sculptor& s) {
  s.Body(Hex(0xF7D9B5), Hex(0xFFF6E6), {.radius = 0.37f, .height = 0.38f});
  // Has the same radius and height as the ball below, so that the spots can be wrapped onto it.
  // Change both together. The ball is moved to kCentre to match, and the finished hat is moved
  // back before it is tilted, so it turns about its own middle.
  const SlimeBody cap{.radius = 0.46f, .height = 0.27f, .taper = 0};
  Shape hat = s.Pot({{0, 0.25f}, {0.3f, 0.22f}, {0.45f, 0.25f}}).Painted(Hex(0xF3D3B0)) +
              Glossy(s.Ball({0.46f, 0.27f, 0.46f})
                         .Warped([](Vec3 p) { return Vec3(p.x, p.y < 0 ? p.y * 0.08f : p.y, p.z); })
                         .Gradient(Hex(0xF0443F), Hex(0xFF7A62))
                         .At(SlimeBody::kCentre));
  for (Bearing at : {Bearing{-8, 30}, {48, 17}, {-58, 19}, {100, 36}, {-120, 30}, {170, 22}, {200, 72}}) {
    // The higher a spot, the larger: 0.13 at pitch 17 and 0.196 at pitch 72.
    const float size = 0.11f + at.pitch * 0.0012f;
    hat += cap.Wrap(s.Oval(size, size * 1.15f).Painted(kCream), at, 0.006f);
  }
  s.Add(hat.At(-SlimeBody::kCentre).Turned({-17, 0, 5}).At(0, 0.52f, -0.03f));
}

void Acorn(Sculptor& s) {
  s.Body(Hex(0xD98C45), Hex(0xFAD08F), {.height = 0.38f, .shoulders = 2.2f});
  s.face.cheeks = Hex(0xFF8F80);
  s.Add(s.Coat(Scalloped(27, 2, 10), 0.05f, 10).Gradient(Hex(0x7A4E33), Hex(0xA8744B)));
  const Shape scale = s.Fine(s.Ball({0.055f, 0.028f, 0.055f}).Painted(Hex(0xB98558)).At(0, 0.055f, 0));
  // Ten scales to a row, like the ten waves of the hem, with the upper row shifted by half a step
  // to fill the gaps.
  for (float yaw = 0; yaw < 360; yaw += 36) s.Add(s.Plant(scale, {yaw, 44}) + s.Plant(scale, {yaw + 18, 62}));
  s.Top(s.Limb({{0, 0.03f, 0}, {0, 0.12f, 0}, {-0.05f, 0.19f, 0}}, 0.035f, 0.025f).Painted(Hex(0x6E452D)) +
        GreenLeaf(s, 0.12f, 0.22f).Bent(30).TurnedZ(-45).At(0, 0.08f, 0));
}

void Pudding(Sculptor& s) {
  s.Body(Hex(0xFFCF5E), Hex(0xFFF0AE), {.height = 0.31f, .shoulders = 4.5f, .taper = 0.2f});
  s.Add(Glossy(s.Coat(Scalloped(29, 4, 7), 0.016f, 7).Gradient(Hex(0x9C4F22), Hex(0xC9772F))));
  const Shape cream = s.Ring(0.095f, 0.055f).At(0, 0.045f, 0) + s.Ball({0.1f, 0.06f, 0.1f}).At(0, 0.1f, 0);
  s.Top(cream.Painted(kCream) + Cherry(s).At(0, 0.2f, 0));
}

void Cloud(Sculptor& s) {
  const Color shade = Hex(0xC9DDFF);
  s.Body(shade, kWhite, {.radius = 0.38f});
  s.face = {.iris = Hex(0x6F9BE8), .ink = Hex(0x33395E), .cheeks = Hex(0xFFC0D6)};
  const auto puff = [&](float radius, Vec3 at) {
    // Painted after being moved, so p.y is the height in the slime's space and all the puffs share
    // one gradient, from the shade at 0 to white at 0.61.
    return s.Ball(radius).At(at).Painted([&](Vec3 p, Vec3) { return Lerp(shade, kWhite, p.y / 0.61f); });
  };
  s.Add((puff(0.16f, {0.35f, 0.16f, -0.02f}) + puff(0.17f, {0.25f, 0.42f, -0.08f})).Paired() +
        puff(0.2f, {0, 0.2f, -0.28f}));
  Shape rainbow;
  float radius = 0.23f;
  for (Color color : {kCoral, kYellow, kBlue}) {
    // The arc runs 15 degrees past level at both ends, which takes 210 degrees and so about two
    // thirds of a full circle's segments. The radii are 0.23, 0.182 and 0.134, outermost first.
    rainbow += Tube(Arc(radius, -15, 195, s.Sides(radius) * 2 / 3), 0.028f, s.Sides(0.02f)).Painted(color);
    radius -= 0.048f;
  }
  s.Top(Glowing(rainbow.At(0, -0.01f, -0.05f), 0.4f));
}

void Cactus(Sculptor& s) {
  const Color low = Hex(0x36B37E), high = Hex(0x93E6A4);
  s.Body(low, high, {.radius = 0.36f, .height = 0.44f, .shoulders = 2.4f});
  s.face.iris = Hex(0x3F8F5F);
  const Shape spine = s.Fine(Cone(0.011f, 0.07f, 4).Painted(kCream));
  for (float yaw = 0; yaw < 360; yaw += 45) {
    s.Add(s.Plant(spine, {yaw + 22, 48}));
    // The lower spines stand only at yaws 90 to 270, clear of the face, while the row at pitch 48
    // goes all the way round.
    if (yaw > 45 && yaw < 315) s.Add(s.Plant(spine, {yaw, 28}) + s.Plant(spine, {yaw, -8}));
  }
  s.Pair(Glossy(s.Limb({{-0.04f, 0, 0}, {0.11f, 0.03f, 0}, {0.15f, 0.2f, 0}}, 0.068f).Gradient(low, high)),
         {90, 8}, {6, 0.7f});
  s.Top(s.Blossom(0.15f, Hex(0xFF6FA5), kYellow).Turned({30, 0, -18}).At(0.05f, 0.025f, 0.04f));
}

void Pumpkin(Sculptor& s) {
  s.Body(Hex(0xFF8026), Hex(0xFFBB5C),
         {.radius = 0.43f, .height = 0.34f, .tip = -0.05f, .shoulders = 2.4f, .taper = 0, .lobes = 8});
  s.face = {.cheeks = Hex(0xFF6F61), .mouth = FaceStyle::Mouth::Fang};
  const Shape tendril = Tube(Helix(0.035f, 0.17f, 2.5f, s.Sides(0.04f)), 0.01f, 4).TurnedZ(58);
  s.Top(s.Limb({{0, -0.01f, 0}, {0, 0.11f, 0}, {0.06f, 0.19f, 0}}, 0.058f, 0.034f).Painted(Hex(0x5E8F3E)) +
        GreenLeaf(s, 0.19f, 0.24f).Turned({62, 55, 0}).At(0.02f, 0.04f, 0.02f) +
        s.Fine(tendril.Painted(kLeafDark).At(-0.03f, 0.07f, 0)));
}

void IceCream(Sculptor& s) {
  s.Body(Hex(0x74E3C3), Hex(0xCFFBE8));
  s.face.iris = Hex(0x3FA58C);
  s.Add(Glossy(s.Coat(Scalloped(31, 6, 6), 0.022f, 6).Gradient(Hex(0xFF93B8), Hex(0xFFC6DA))));
  Dice dice(3);
  const std::array sprinkles{kYellow, kBlue, kWhite, kLilac};
  for (int i = 0; i < 14; ++i) {
    const Shape sprinkle = Capsule(0.011f, 0.06f, 4).TurnedZ(90).TurnedY(dice.Between(0, 180));
    // Steps of 77 degrees don't repeat a yaw within 14 sprinkles, and the pitch cycles through 48,
    // 56 and 64, so they look strewn without landing on each other.
    s.Add(
        s.Fine(s.Plant(sprinkle.Painted(sprinkles[i % 4]).At(0, 0.04f, 0), {i * 77.0f, 48.0f + i % 3 * 8})));
  }
  Shape cone = s.Horn(0.15f, 0.36f).Gradient(Hex(0xE0A15A), Hex(0xF7CE8E));
  // Radius and height of each ridge on the cone. They aren't derived from the horn's size, so they
  // need changing along with it.
  for (Vec2 ridge : {Vec2(0.15f, 0.02f), {0.128f, 0.12f}, {0.092f, 0.22f}}) {
    cone += s.Fine(s.Ring(ridge.x, 0.014f).Painted(Hex(0xC9853F)).At(0, ridge.y, 0));
  }
  s.Top(cone.TurnedZ(-22).At(0.08f, -0.02f, -0.02f));
}

void Snowman(Sculptor& s) {
  s.Body(Hex(0xD3E9FA), kWhite, {.height = 0.38f});
  s.face = {.iris = Hex(0x5A6C94), .mouth = FaceStyle::Mouth::None};
  s.Add(s.Plant(s.Horn(0.036f, 0.15f).Painted(Hex(0xFF8C3A)), {0, 9}));
  const Color wool = Hex(0xF2545B);
  s.Add(s.Ring(0.372f, 0.042f).Scaled(1, 1.3f, 1).Painted(wool).At(0, 0.11f, 0) +
        s.Ball(0.06f).Painted(wool).At(0.26f, 0.12f, 0.31f) +
        s.Petal(0.11f, 0.24f, 0.05f).Gradient(wool, Hex(0xFF9A9A)).TurnedZ(-108).At(0.26f, 0.13f, 0.33f));
  const Shape pail = Frustum(0.17f, 0.125f, 0.21f, s.Sides(0.17f)).Gradient(Hex(0x4F8FE0), Hex(0x86BFFF)) +
                     s.Ring(0.17f, 0.02f).Painted(Hex(0xBFE0FF));
  s.Top(Glossy(pail.TurnedZ(18).At(-0.08f, -0.035f, 0)));
  // The twig begins 0.02 behind its root, inside the body, so no gap opens when it swings.
  const Shape twig = s.Limb({{-0.02f, 0, 0}, {0.19f, 0.13f, 0}}, 0.016f) +
                     s.Fine(s.Limb({{0.11f, 0.08f, 0}, {0.12f, 0.17f, 0}}, 0.013f));
  s.Pair(twig.Painted(kBark), {90, 12}, {8, 0.6f});
}

void Flame(Sculptor& s) {
  const Color core = Hex(0xFFE45C), rim = Hex(0xFF7A2E);
  s.Body(rim, core, {.height = 0.38f, .tip = 0.1f, .curl = -0.05f, .taper = 0.12f});
  s.face = {.iris = Hex(0xE0561F), .cheeks = Hex(0xFF6B57), .mouth = FaceStyle::Mouth::Fang};
  const auto tongue = [&](float width, float length, float flicker) {
    const Shape flame = s.Pot({{0, 0}, {0.1f, 0.16f}, {0.1f, 0.5f}, {0.06f, 0.72f}, {0.022f, 0.87f}, {0, 1}})
                            .Scaled(width * 4.5f, length, width * 3)
                            .Gradient(Hex(0xFF9A2E), Hex(0xF5333F));
    // The sine is 0 at the foot, 1 at a third of the length and -1 at the tip, which bends the
    // flame into an S. Dividing by the length gives long and short tongues the same curve.
    return Glowing(
        flame.Warped([=](Vec3 p) { return p + kRight * flicker * std::sin(p.y / length * 1.5f * kPi); }),
        0.8f);
  };
  s.Top(tongue(0.5f, 0.72f, 0.06f).At(0, -0.36f, -0.13f));
  s.Pair(tongue(0.3f, 0.52f, 0.04f).TurnedZ(-20).At(-0.05f, -0.22f, 0), {112, 36}, {9, 2.4f});
  s.Tail(tongue(0.26f, 0.42f, 0.03f).TurnedX(-28).At(0, -0.1f, 0.08f), 8, {16, 2});
}

void Crystal(Sculptor& s) {
  s.Body(Hex(0x9C7BF5), Hex(0xE3D2FF));
  s.face = {.iris = Hex(0x8B5CF0), .ink = Hex(0x2F2152), .cheeks = Hex(0xFFB0DD), .lashes = true};
  const auto shard = [&](Bearing at, float radius, float length, Color color) {
    const Shape facets = s.Crystal(radius, length).Gradient(color, Lerp(color, kWhite, 0.7f)).Mottled(0.1f);
    s.Add(Glowing(Glossy(s.Plant(facets.At(0, -0.02f, 0), at)), 0.3f));
  };
  // The bearings keep every shard at the sides, the back or close to the crown, away from the
  // face.
  shard({180, 84}, 0.1f, 0.38f, Hex(0x3FC4FF));
  shard({85, 60}, 0.075f, 0.27f, Hex(0xFF7AC8));
  shard({-95, 58}, 0.07f, 0.24f, Hex(0x4FE3D0));
  shard({110, 32}, 0.052f, 0.18f, Hex(0x3FC4FF));
  shard({-110, 30}, 0.05f, 0.16f, Hex(0xFF7AC8));
  shard({180, 42}, 0.08f, 0.26f, Hex(0x8F7BFF));
}

void Planet(Sculptor& s) {
  s.Body(Hex(0x8D7BF0), Hex(0x6A8CF5), {.radius = 0.385f, .height = 0.38f, .taper = 0});
  s.face = {.iris = Hex(0xFFC94A), .ink = Hex(0x1F1B4A), .cheeks = Hex(0xFF9AD5)};
  s.Add(s.Band(42, 52).Painted(Hex(0xA9E4FF)) + s.Band(60, 66).Painted(Hex(0xFFC2EA)));
  const Shape ring =
      s.Hoop(0.45f, 0.52f).Painted(Hex(0xFFD96B)) + s.Hoop(0.53f, 0.58f).Painted(Hex(0xFFB3D9));
  // Laid flat before it is tilted, and made two-sided because a hoop otherwise faces one way and
  // would be missing from the other side. Its inner radius of 0.45 clears the body's 0.385.
  s.Add(Glowing(ring.TurnedX(90).TwoSided().Turned({8, 0, 13}).At(0, 0.21f, 0), 0.7f));
  s.Top(Glowing(s.Ball(0.07f).Gradient(Hex(0xFFD470), kCream).At(-0.24f, 0.12f, 0) +
                    s.Star(0.07f).Painted(kYellow).TurnedZ(15).At(0.2f, 0.15f, 0) +
                    s.Fine(s.Star(0.04f, 4).At(0.02f, 0.2f, 0)),
                0.6f));
}

}  // namespace pluvenna::kinds
