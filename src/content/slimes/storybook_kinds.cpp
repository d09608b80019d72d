/*
 * Sculpts one slime kind per public function out of simple solids. Each starts with Body for
 * colours and build, sets up the face, and then hangs on parts: Add takes what stays fixed to the
 * body, while Top, Pair and Tail take the crown, the two sides and the tail. Places on the body
 * are bearings of yaw and pitch in degrees, with yaw 180 at the back. The helpers at the top are
 * shared between kinds, so a change there shows on several of them.
 */
#include <cmath>

#include "content/slimes/kinds.h"

namespace pluvenna::kinds {
namespace {

using namespace palette;
using Mouth = FaceStyle::Mouth;

Shape Gilded(const Shape& shape) { return Glossy(shape.Gradient(Hex(0xF5A81F), Hex(0xFFE37A))); }

Shape BatWing(const Sculptor& s, Color bone, Color web) {
  // Web and bone both run through wrist and tip, so the bone stays on the leading edge when either
  // point moves.
  const Vec3 wrist{0.17f, 0.24f, 0}, tip{0.4f, 0.17f, 0};
  const std::vector<Vec2> outline{{0, 0},    Vec2(wrist),    Vec2(tip),       {0.31f, 0.11f},
                                  {0.3f, 0}, {0.21f, 0.03f}, {0.16f, -0.06f}, {0.09f, -0.01f}};
  return Extrusion(outline, 0.014f).Painted(web) +
         Glossy(s.Limb({{-0.02f, -0.02f, 0}, wrist, tip}, 0.028f, 0.012f).Painted(bone));
}

void AddMoustache(Sculptor& s, Color color) {
  const Shape half = s.Leaf(0.06f, 0.14f, 0.045f).Bent(-60).TurnedZ(-118).TurnedY(10).Painted(color);
  s.Add(half.At(s.Point({0, 7}) + Vec3(0, 0, 0.012f)).Paired());
}

// Plates from the crown down the back.
void AddCrest(Sculptor& s, const Shape& plate, float fromPitch) {
  // Starting from 118, the plates land at pitches 118, 89, 60 and 31; the next would be 2, which
  // ends the loop. The plate nearest 85 is the largest: at 89 the size is about 0.98, at 31 about
  // 0.77.
  for (float pitch = fromPitch; pitch > 10; pitch -= 29) {
    const float size = Lerp(1, 0.7f, std::abs(pitch - 85) / 70);
    s.Add(s.Plant(plate.Scaled(size).At(0, -0.02f, 0), {180, pitch}));
  }
}

// The thick end starts at z 0.08, ahead of the mounting point, so the root is buried in the body.
// Dragon fixes a tip near the last point here, so the two must move together.
Shape LizardTail(const Sculptor& s, Color color) {
  return Glossy(
      s.Limb({{0, 0, 0.08f}, {0.03f, -0.01f, -0.14f}, {0.14f, 0.1f, -0.3f}}, 0.14f, 0.025f).Painted(color));
}

}  // namespace

void Chef(Sculptor& s) {
  s.Body(Hex(0xFFA98F), Hex(0xFFDCC4));
  s.face.cheeks = Hex(0xFF7F86);
  AddMoustache(s, Hex(0x7A4A32));
  const Shape puff = s.Ball(0.125f).Gradient(Hex(0xEDEAF2), kWhite);
  // The 9 degree tilt lifts one side of the 0.175 rim by about 0.027; lowering the hat by 0.07
  // more than hides that gap.
  s.Top((s.Drum(0.175f, 0.17f).Gradient(Hex(0xE3E0EB), kWhite) + puff.At(0.135f, 0.22f, 0).Around(5) +
         puff.Scaled(1.15f).At(0, 0.27f, 0))
            .TurnedZ(-9)
            .At(0.02f, -0.07f, 0));
  const Shape knot = s.Ball(0.035f) + s.Leaf(0.08f, 0.15f, 0.04f).TurnedZ(-108).Paired();
  s.Add((s.Ring(0.37f, 0.03f).At(0, 0.11f, 0) + knot.At(0, 0.11f, 0.41f)).Painted(Hex(0xEB4450)));
}

void Pirate(Sculptor& s) {
  const Color felt = Hex(0x3D3654);
  s.Body(Hex(0x3FC9E8), Hex(0xB0F2F7));
  // Assigning the whole face puts the fields not named here back to their defaults, whereas Chef
  // changes the cheeks and leaves the rest alone.
  s.face = {.iris = Hex(0x2E8F99), .mouth = Mouth::Fang, .oneEyed = true};
  // Each stripe starts at the pitch where the one below it ends, so no skin shows between them.
  s.Add(s.Band(-38, -28).Painted(Hex(0xF2545B)) + s.Band(-28, -19).Painted(kCream) +
        s.Band(-19, -11).Painted(Hex(0xF2545B)));
  const Shape strap =
      s.Stroke({{-0.3f, -0.05f}, {-0.15f, -0.03f}, {0, 0.03f}, {0.15f, 0.14f}, {0.26f, 0.26f}}, 0.02f);
  // Patch and strap are joined before they are marked on, and centred on the eye's own bearing, so
  // they follow if the eyes are moved.
  s.Add(s.Mark((s.Oval(0.15f, 0.145f) + s.Fine(strap)).Painted(felt), {kEyeYaw, kEyePitch}, 1));
  const std::vector<Vec2> brim{{-0.42f, 0.07f}, {-0.25f, 0.13f}, {-0.14f, 0.26f}, {0.14f, 0.26f},
                               {0.25f, 0.13f},  {0.42f, 0.07f},  {0.28f, -0.04f}, {-0.28f, -0.04f}};
  // One bone tilted by 30 degrees and its mirror image cross to make the X behind the skull.
  const Shape bone = s.Limb({{-0.07f, 0, 0}, {0.07f, 0, 0}}, 0.013f).TurnedZ(30).Paired();
  // The skull's front reaches z 0.07, and the eye dots, centred at 0.064 with radius 0.012, reach
  // 0.076, so they stand just proud of it.
  const Shape hat =
      (s.Cushion(brim, 0.08f) + s.Ball({0.24f, 0.18f, 0.2f}).At(0, 0.02f, -0.16f)).Painted(felt) +
      s.Fine(bone.At(0, 0.09f, 0.04f)) + s.Ball({0.05f, 0.048f, 0.025f}).At(0, 0.14f, 0.045f) +
      s.Fine(s.Ball(0.012f).Painted(felt).At(0.019f, 0.14f, 0.064f).Paired());
  s.Add(hat.Turned({-14, 0, 7}).At(-0.02f, 0.56f, 0.17f));
  // There is no Paired here: the earring hangs on one side only.
  s.Add(s.Fine(Gilded(s.Ring(0.04f, 0.011f).TurnedX(90)).At(s.Point({-86, 8}) - Vec3(0.025f, 0, 0))));
}

void Dino(Sculptor& s) {
  s.Body(Hex(0x3F93A8), Hex(0x8FDBCF), {.height = 0.38f});
  s.face = {.iris = Hex(0xC2852E), .mouth = Mouth::Fang};
  s.Add(s.Mark(s.Oval(0.42f, 0.26f).Painted(Hex(0xFFF3B8)), {0, -29}));
  for (Bearing at : {Bearing{62, 38}, {80, 22}, {92, 42}}) {
    s.Add(s.Fine(s.Mark(s.Oval(0.075f, 0.065f).Painted(Hex(0x38859E)), at).Paired()));
  }
  AddCrest(s, Glossy(s.Horn(0.11f, 0.21f).Scaled(0.65f, 1, 1).Gradient(Hex(0xFF7F3F), Hex(0xFFC45C))), 118);
  s.Pair(Glossy(s.Petal(0.09f, 0.14f, 0.09f).Painted(Hex(0x56ABB5)).Turned({70, 35, 0})), {62, -12}, {10, 1});
  s.Tail(LizardTail(s, Hex(0x4FA3B0)), -14);
}

void Robot(Sculptor& s) {
  const Color steel = Hex(0x7F8FB0);
  s.Body(Hex(0x9FB2D1), Hex(0xE6EEFA),
         {.radius = 0.36f, .height = 0.34f, .shoulders = 4.5f, .corners = 4, .taper = 0});
  s.face = {.iris = Hex(0xE0FFFB), .ink = Hex(0x5CF2E0), .cheeks = Hex(0xFF7FB0)};
  // Swells an oval into a rounded rectangle. After scaling, its half sizes are 0.33 and 0.2, and
  // the warp divides by those same numbers, so they must change together. Points on the axes stay
  // put, while a rim point on the diagonal, at 0.707 of each half size, moves out by about 1.19 to
  // 0.84.
  const Shape screen = s.Oval(1.32f, 0.8f).Scaled(0.5f).Warped([](Vec3 p) {
    const Vec2 unit = glm::abs(Vec2(p.x / 0.33f, p.y / 0.2f));
    const float squared = std::pow(std::pow(unit.x, 4.0f) + std::pow(unit.y, 4.0f), 0.25f);
    // The centre has length zero and would divide zero by zero, so it is left where it is.
    return squared > 0 ? p * glm::length(unit) / squared : p;
  });
  s.Add(s.Mark(screen.Scaled(0.9f, 0.76f, 1).Painted(Hex(0x2B3357)), {0, 10}, 1));
  s.Add(Glossy((s.Drum(0.1f, 0.06f).Painted(Hex(0xFFA94D)) + s.Fine(s.Drum(0.05f, 0.09f).Painted(steel)))
                   .TurnedZ(-90)
                   .At(0.345f, 0.32f, 0)
                   .Paired()));
  // The rod ends at 0.17 and the lamp, centred at 0.2 with radius 0.055, reaches down to 0.145, so
  // it swallows the rod's end.
  s.Top(s.Limb({{0, -0.01f, 0}, {0, 0.17f, 0}}, 0.014f).Painted(steel) +
        s.Fine(s.Drum(0.055f, 0.03f).Painted(steel)) +
        Glowing(Glossy(s.Ball(0.055f).Painted(Hex(0xFF5C6E))), 0.5f).At(0, 0.2f, 0));
  // The shaft starts at z 0.02 so that it enters the body. Each loop's centre line comes within
  // 0.015 of the middle, less than its own thickness, so both loops join the shaft.
  const Shape key = s.Limb({{0, 0, 0.02f}, {0, 0, -0.16f}}, 0.024f) +
                    s.Ring(0.06f, 0.022f).TurnedX(90).At(0.075f, 0, -0.16f).Paired();
  s.Tail(Gilded(key), 12);
}

void Wizard(Sculptor& s) {
  const Color low = Hex(0x4B3FB8), high = Hex(0x7F6BF0);
  s.Body(Hex(0x8FB4FF), Hex(0xDDE9FF));
  s.face = {.iris = Hex(0x7A5CE0), .ink = Hex(0x2A2452)};
  // All parts of the hat go through this one tilt together, so they can be placed as if it stood
  // upright.
  const auto worn = [](const Shape& part) { return part.Turned({-15, 0, -7}).At(0.01f, -0.07f, -0.02f); };
  const Shape brim = s.Pot({{0, -0.01f}, {0.36f, -0.025f}, {0.46f, -0.02f}, {0.36f, 0.015f}, {0.2f, 0.04f}});
  const Shape peak =
      s.Pot({{0.25f, 0}, {0.18f, 0.16f}, {0.1f, 0.32f}, {0.045f, 0.46f}, {0, 0.56f}}).Warped([](Vec3 p) {
        // Nothing below 0.2 moves, which keeps the base round for the gold ring. At the tip, 0.56
        // high, the smooth step gives about 0.81, or 0.65 squared, so it shifts about 0.18
        // sideways and 0.09 down.
        const float droop = SmoothStep(0.2f, 0.7f, p.y);
        return p + Vec3(0.28f * droop * droop, -0.14f * droop * droop, 0);
      });
  // The star at 0.21, 0.43 is placed by hand beside the drooped tip, so a change to the droop
  // means moving it too.
  s.Top(worn(brim.Painted(low) + peak.Gradient(low, high) + Gilded(s.Ring(0.228f, 0.03f).At(0, 0.055f, 0)) +
             Glowing(s.Star(0.07f).Painted(kYellow).At(0.21f, 0.43f, 0) +
                         s.Fine(s.Star(0.055f).Painted(kYellow).TurnedX(-24).At(0, 0.19f, 0.175f)),
                     0.6f)));
}

void Knight(Sculptor& s) {
  const Color dull = Hex(0x93A1BF), bright = Hex(0xEAF0FA);
  s.Body(Hex(0x5C9DF2), Hex(0xB3DAFF));
  s.face.iris = Hex(0x3D78C9);
  s.Add(Glossy(s.Hood(35, -18).Gradient(dull, bright)));
  s.Add(s.Mark(s.Oval(0.66f, 0.17f).Painted(Hex(0x7785A8)).At(0, 0, -0.05f), {0, 45}));
  for (float yaw : {-27.0f, -9.0f, 9.0f, 27.0f}) {
    s.Add(s.Fine(s.Mark(s.Oval(0.026f, 0.1f).Painted(Hex(0x3D4566)).At(0, 0, -0.056f), {yaw, 44})));
  }
  s.Add(s.Plant(Gilded(s.Ball({0.05f, 0.035f, 0.05f})).At(0, 0.05f, 0), {68, 27}).Paired());
  const Shape plume =
      s.Leaf(0.17f, 0.44f, 0.13f).Gradient(Hex(0xE02F48), Hex(0xFF7A7A)).Bent(105).TurnedY(70);
  s.Top(Gilded(s.Drum(0.04f, 0.08f)) + plume.At(0, 0.06f, 0));
  const std::vector<Vec2> shield{{-0.11f, 0.12f}, {0, 0.13f},  {0.11f, 0.12f},
                                 {0.1f, -0.04f},  {0, -0.15f}, {-0.1f, -0.04f}};
  // The heart joins the shield before the turn, so the emblem keeps its place on the slanted face.
  s.Add((Gilded(s.Cushion(shield, 0.04f)) + s.Heart(0.12f).Painted(kHeart).At(0, 0, 0.016f))
            .TurnedY(-52)
            .At(-0.39f, 0.18f, 0.24f));
}

void Imp(Sculptor& s) {
  const Color dark = Hex(0x4D2E6B);
  s.Body(Hex(0x9B45CC), Hex(0xE08AF0), {.tip = 0.05f});
  s.face = {.iris = Hex(0xFF4F7B), .cheeks = Hex(0xFF8FC0), .mouth = Mouth::Fang};
  const Shape horn = s.Horn(0.07f, 0.24f).Gradient(Hex(0xE8304F), Hex(0xFF8A8A)).Bent(-55).TurnedZ(-42);
  s.Add(Glossy(horn.At(s.Point({68, 52}) - Vec3(0.02f, 0.025f, 0)).Paired()));
  s.Pair(BatWing(s, dark, Hex(0x7A449E)).Scaled(0.85f).TurnedY(18), {122, 18}, {10, 1.8f});
  // The last point of the tail is also where the heart sits, so the two cannot come apart.
  const Vec3 end{0.12f, 0.3f, -0.22f};
  s.Tail(s.Limb({{0, 0, 0.02f}, {0, 0.02f, -0.16f}, {0.08f, 0.14f, -0.22f}, end}, 0.016f).Painted(dark) +
             s.Heart(0.13f).Painted(Hex(0xF2405F)).TurnedZ(170).At(end),
         -14, {22, 0.7f});
}

void Angel(Sculptor& s) {
  s.Body(Hex(0xFFE3A8), Hex(0xFFFDF5), {.tip = 0.07f, .curl = 0.04f});
  s.face = {.iris = Hex(0x5CB8F0), .lashes = true};
  s.Top(Glowing(s.Ring(0.17f, 0.028f).Painted(Hex(0xFFD84A)), 0.75f).Turned({12, 0, 8}).At(-0.04f, 0.15f, 0));
  Shape wing;
  // The feathers shorten from 0.44 to 0.26 as they fan from -38 to -104 degrees. Each lies 0.008
  // in front of the last, so the overlapping faces don't share a plane and flicker.
  for (int i = 0; i < 4; ++i) {
    const Shape feather = s.Petal(0.14f, 0.44f - 0.06f * i, 0.06f).Gradient(Hex(0xD6E9FF), kWhite);
    wing += feather.TurnedZ(-38.0f - 22 * i).At(0, 0, 0.008f * i);
  }
  s.Pair(Glowing(wing, 0.35f).TurnedY(14).At(-0.04f, -0.02f, 0), {122, 18}, {10, 0.9f});
}

void Unicorn(Sculptor& s) {
  s.Body(Hex(0xE3D1FF), kWhite);
  s.face = {.iris = Hex(0xC45CE8), .ink = Hex(0x3D2657), .lashes = true};
  Shape horn = s.Horn(0.07f, 0.42f);
  // Each pair is a ring's radius and its height; the radii shrink upwards with the horn, and the
  // slant makes separate rings read as one spiral.
  for (Vec2 twist : {Vec2(0.062f, 0.08f), {0.052f, 0.17f}, {0.036f, 0.27f}}) {
    horn += s.Fine(s.Ring(twist.x, 0.012f).TurnedZ(16).At(0, twist.y, 0));
  }
  s.Add(Gilded(horn).TurnedX(12).At(s.Point({0, 66}) - kUp * 0.02f));

  const std::array mane{Hex(0xFF8FB8), Hex(0xB994FA), Hex(0x7FC2FF), Hex(0x8CE6C4), Hex(0xFFD670)};
  const auto lock = [&](int shade) {
    return Glossy(s.Leaf(0.19f, 0.44f, 0.18f).Painted(mane[shade]).Bent(80));
  };
  s.Add(lock(0).Scaled(0.85f).TurnedZ(-58).TurnedY(-128).At(0.02f, 0.61f, 0.06f));
  Shape tail;
  // Shade 0 is the forelock, so the mane starts at 1. Its four locks go down the back at pitches
  // 84, 64, 44 and 24, falling to alternate sides.
  for (int i = 1; i < std::ssize(mane); ++i) {
    s.Add(lock(i)
              .TurnedZ(-32)
              .TurnedY(i % 2 ? 20 : 160)
              .TurnedX(-20.0f * i)
              .At(s.Point({180, 104.0f - 20 * i}) - kUp * 0.02f));
    // The tail takes shades 0, 1 and 2 as i goes through 2, 3 and 4, fanned 22 degrees apart at
    // 44, 66 and 88.
    if (i > 1) tail += lock(i - 2).TurnedZ(-15).TurnedY(22.0f * i);
  }
  s.Tail(tail, -6);
  const Shape ear = s.Leaf(0.14f, 0.24f, 0.07f);
  s.Pair((Glossy(ear) + ear.Scaled(0.6f).Painted(kBlossom).At(0, 0.04f, 0.022f))
             .TurnedZ(-32)
             .At(-0.02f, -0.03f, 0),
         {88, 46});
}

void Dragon(Sculptor& s) {
  const Color scales = Hex(0xDB2F4B);
  s.Body(Hex(0xD42846), Hex(0xFF6E63), {.radius = 0.41f, .height = 0.38f});
  s.face = {.iris = Hex(0xFFB52E), .cheeks = Hex(0xFFB09E), .mouth = Mouth::Fang};
  s.Add(s.Mark(s.Oval(0.46f, 0.3f).Painted(Hex(0xFFE09E)), {0, -29}));
  for (float pitch : {-17.0f, -27.0f}) {
    s.Add(s.Fine(s.Mark(s.Stroke({{-0.15f, 0}, {0, -0.012f}, {0.15f, 0}}, 0.012f).Painted(Hex(0xEDB35F)),
                        {0, pitch}, 1)));
  }
  const Shape horn = s.Horn(0.066f, 0.3f).Gradient(Hex(0xF7CE85), kCream).Bent(48).Turned({0, 55, 0});
  s.Add(Glossy(horn.TurnedZ(-10).At(s.Point({68, 60}) - Vec3(0, 0.03f, 0)).Paired()));
  AddCrest(s, Gilded(s.Horn(0.07f, 0.14f).Scaled(0.6f, 1, 1)), 112);
  s.Pair(BatWing(s, scales, Hex(0xFFBC57)).Scaled(1.02f).TurnedZ(18).TurnedY(24), {128, 24}, {11, 0.8f});
  // The spade is set at 0.13, 0.08, -0.29, just short of the end of LizardTail at 0.14, 0.1, -0.3,
  // so the two overlap.
  s.Tail(LizardTail(s, scales) +
             Gilded(s.Leaf(0.14f, 0.17f, 0.05f)).Turned({-40, -35, 0}).At(0.13f, 0.08f, -0.29f),
         -14);
}

void King(Sculptor& s) {
  const Color velvet = Hex(0xD92B50);
  s.Body(Hex(0xFFB52E), Hex(0xFFF0A0), {.radius = 0.43f, .height = 0.39f});
  s.face.cheeks = Hex(0xFF8A7A);
  AddMoustache(s, kWhite);
  // Sweeps from yaw 294 through 180 to 66, which wraps 228 degrees round the back and leaves the
  // front open. The radius narrows from 0.54 at the hem to 0.43 at the neck.
  const Shape cloak = Sheet(s.Sides(0.4f) * 2 / 3, 3, [](float round, float up) {
    return Euler(0, Lerp(294, 66, round), 0) * Vec3(0, Lerp(0.015f, 0.39f, up), Lerp(0.54f, 0.43f, up));
  });
  // Turning the arc by -90 degrees lays it flat with its middle at the back. Its ends come to
  // about 0.38 sideways and 0.15 forward, where the two balls cap them.
  const Shape collar =
      Tube(Arc(0.41f, -22, 202, s.Sides(0.4f) * 2 / 3), 0.058f, s.Sides(0.058f)).TurnedX(-90);
  // The open front shows the cloak's inside, so a single-sided sheet would have holes there.
  s.Add(cloak.TwoSided().Gradient(Hex(0xB31E45), velvet) +
        (collar + s.Ball(0.075f).At(0.385f, 0, 0.16f).Paired()).Painted(kCream).At(0, 0.38f, 0));
  const Shape point = s.Horn(0.075f, 0.17f).Scaled(1, 1, 0.4f) + s.Ball(0.028f).At(0, 0.175f, 0);
  // Point and ball are leaned outwards once, then repeated five times round the rim.
  const Shape crown =
      Gilded(Frustum(0.17f, 0.19f, 0.1f, s.Sides(0.19f)) + point.TurnedX(14).At(0, 0.08f, 0.165f).Around(5)) +
      s.Ball({0.15f, 0.11f, 0.15f}).Painted(velvet).At(0, 0.11f, 0) + s.Ring(0.18f, 0.03f).Painted(kCream) +
      Glossy(s.Heart(0.085f).Painted(kHeart)).At(0, 0.085f, 0.195f);
  s.Top(crown.TurnedZ(-6).At(0.01f, -0.035f, 0));
}

}  // namespace pluvenna::kinds
