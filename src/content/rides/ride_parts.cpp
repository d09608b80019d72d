/*
 * Assembles the shared fittings from the kit's primitives, each painted and placed about an origin
 * that suits its user. They keep no state and return plain shapes, which a ride moves, mirrors or
 * scales before adding them to a node.
 */
#include "content/rides/ride_parts.h"

namespace pluvenna {

using namespace palette;

Shape Bulb(float radius, Color color) { return Icosphere(radius, 0).Smooth().Painted(color); }

Shape StarBadge(float radius, Color color) {
  return Extrusion(StarOutline(radius, radius * 0.55f), radius * 0.4f).Painted(color);
}

Shape HeartBadge(float width, Color color) {
  return Extrusion(HeartOutline(width, 14), width * 0.22f).Painted(color);
}

// The two profiles meet at the rim, (0.49, 0.12), and are separate only so that tub and cushion
// can differ in colour. The cushion sinks from 0.17 near the rim to 0 in the middle.
Shape Tub(Color color) {
  constexpr int kSides = 10;
  return Lathe({{0, -0.2f}, {0.34f, -0.15f}, {0.48f, 0.02f}, {0.49f, 0.12f}}, kSides).Painted(color) +
         Lathe({{0.49f, 0.12f}, {0.45f, 0.17f}, {0, 0}}, kSides).Painted(kCream);
}

// The feet stand at y = 0 whatever the apex, so apex.y is also the height of the trestle.
Shape Trestle(Vec3 apex, float halfSpread, float thickness, Color color, Color footColor) {
  Shape trestle;
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 foot(apex.x + side * halfSpread, 0, apex.z);
    trestle += Rod(foot, apex, thickness, 6).Painted(color);
    trestle += Dome(thickness * 2.6f, 7, 2).Painted(footColor).At(foot + Vec3(-side * 0.03f, 0.04f, 0));
  }
  return trestle;
}

Shape Pennant(float length, Color color) {
  return Extrusion({{0, -length * 0.3f}, {length, 0}, {0, length * 0.3f}}, 0.03f).Painted(color);
}

Shape Pony(Color coat, Color mane, Color saddle, int sides) {
  const int rings = sides / 2 + 1;
  const int thin = sides / 2 + 1;
  Shape body = Sphere(0.4f, sides, rings).Scaled(1.7f, 0.92f, 0.9f).At(0.05f, 0.74f, 0);
  body += TaperedTube({{-0.36f, 0.8f, 0}, {-0.62f, 1.45f, 0}}, 0.26f, 0.18f, thin + 1);
  body += Sphere(0.28f, sides, rings).Scaled(1.15f, 1, 0.95f).At(-0.72f, 1.52f, 0);
  Shape pony = body.Painted(coat);
  pony += Sphere(0.2f, thin + 2, thin - 1).Scaled(1.15f, 1, 1.05f).Painted(kBlossom).At(-1.02f, 1.4f, 0);

  // Ear, eye and legs are made for the -z side only, and a scale of -1 in z adds the other side.
  Shape flank = Cone(0.08f, 0.24f, 4).Painted(coat).TurnedZ(-12).At(-0.62f, 1.72f, -0.13f);
  flank += Disc(0.055f, 7)
               .Scaled(0.85f, 1, 1.15f)
               .TurnedX(-90)
               .TurnedY(22)
               .Painted(kCocoa)
               .At(-0.83f, 1.57f, -0.25f);
  for (const float end : {-1.0f, 1.0f}) {
    const Vec3 hip(0.05f + end * 0.36f, 0.66f, -0.17f);
    const Vec3 hoof(0.05f + end * 0.62f, 0, -0.27f);
    flank += Tube({hip, Lerp(hip, hoof, 0.76f), hoof}, 0.11f, thin).PaintedFaces([&](Vec3 at, Vec3) {
      return at.y < 0.17f ? kGold : coat;
    });
  }
  pony += flank + flank.Scaled(1, 1, -1);

  // The bracket is 0.3 at both ends and 0.3 + 2.8 * 0.25 = 1 in the middle, so a plume of 0.16
  // tapers to 0.048.
  const auto plume = [](float fullest) {
    return [fullest](float t) { return fullest * (0.3f + 2.8f * t * (1 - t)); };
  };
  pony +=
      Tube(
          {{-0.88f, 1.76f, 0}, {-0.62f, 1.82f, 0}, {-0.42f, 1.58f, 0}, {-0.32f, 1.26f, 0}, {-0.2f, 1.02f, 0}},
          plume(0.16f), thin)
          .Painted(mane);
  pony += Tube(Spline({{0.66f, 0.86f, 0}, {0.92f, 0.98f, 0}, {1.08f, 0.72f, 0}, {1.1f, 0.36f, 0}}, 2),
               plume(0.16f), thin)
              .Painted(mane);

  // The blanket's top is 0.04 above its own origin, and lowering it by as much puts the cushion
  // exactly at kPonySaddle, where riders are seated.
  const Shape blanket = Lathe({{0.4f, -0.36f}, {0.35f, -0.12f}, {0.37f, 0.04f}}, sides).Painted(saddle);
  return pony + (blanket + Disc(0.37f, sides).Painted(kYellow).At(0, 0.04f, 0)).At(kPonySaddle - kUp * 0.04f);
}

}  // namespace pluvenna
