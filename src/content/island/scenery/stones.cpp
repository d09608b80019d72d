/*
 * Builds low-poly stones, crystals and bones by joining and transforming primitive shapes. Blobs
 * first lose their buried undersides in AboveGround; rocks, slabs and wall blocks then get their
 * colour from Weathered, with moss, caps and glowing signs added afterwards so that its gradient
 * does not cover them. Larger pieces reuse smaller ones: Ore starts from Boulder, and Trilithon
 * from RuneStone and Menhir. The Dice passed in is the only changing state these functions share,
 * so adding, dropping or moving a draw alters whatever is drawn from it later.
 */
#include "content/island/scenery/stones.h"

#include <array>
#include <cmath>

#include "content/island/scenery/marks.h"

namespace pluvenna {
namespace {

constexpr Color kSnow = Color::Hex(0xFBFDFF);
constexpr Color kMoss = Color::Hex(0x8CCB78);
constexpr Color kOldBone = Color::Hex(0xF5E4C6);

// Cuts only faces that are both below `-depth` and turned downwards. Flanks that dip into the
// ground stay, so no gap opens under the stone's edge.
Shape AboveGround(const Shape& shape, float depth) {
  return shape.Without([&](Vec3 centre, Vec3 normal) { return centre.y < -depth && normal.y < 0; });
}

// Shades from 35% towards dark rock to 35% towards white. The gradient follows the stone as it is
// posed at this moment, so turn it before the call. Takes one draw from the dice.
Shape Weathered(const Shape& stone, Color color, Dice& dice) {
  return stone.Gradient(Lerp(color, palette::kRockDark, 0.35f), Lerp(color, kWhite, 0.35f))
      .Flat()
      .Mottled(0.025f, dice.Below(99));
}

// A flat line through `points` in the x-y plane, facing -z.
Shape Line(const std::vector<Vec2>& points, float width) {
  Shape line;
  // Pairs a point with the one before it, so fewer than two points give an empty shape.
  // Neighbouring points must differ, because a step of zero length cannot be normalized.
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 along = glm::normalize(points[i] - points[i - 1]) * (width / 2), left(-along.y, along.x);
    // Both ends reach half a width past their points, so that the quads of two segments overlap at
    // a bend instead of leaving a notch.
    const Vec2 from = points[i - 1] - along, to = points[i] + along;
    line.AddQuad({from - left, 0}, {from + left, 0}, {to + left, 0}, {to - left, 0});
  }
  return line;
}

constexpr int kSigns = 4;

// A heart, a star, an eye or a curl, about 1 high.
Shape Rune(int which) {
  constexpr float kWidth = 0.1f;
  // Works on its own copy of the outline, repeating the first point at the end so that Line draws
  // the closing edge. The outline must not be empty.
  const auto closed = [](std::vector<Vec2> outline) {
    outline.push_back(outline.front());
    return Line(outline, kWidth);
  };
  // Signs past 3 wrap round, so 5 gives the star. A negative remainder falls through to the curl.
  switch (which % kSigns) {
    case 0: return closed(HeartOutline(0.75f, 12));
    case 1: return closed(StarOutline(0.48f, 0.16f, 4));
    case 2: return closed(EllipseOutline(0.7f, 0.8f, 8)) + Polygon(EllipseOutline(0.22f, 0.26f, 6));
    default:
      return Line({{-0.3f, -0.4f},
                   {-0.32f, 0.2f},
                   {0, 0.42f},
                   {0.32f, 0.2f},
                   {0.28f, -0.18f},
                   {0, -0.22f},
                   {0, 0.1f}},
                  kWidth);
  }
}

// Hangs from the origin and bows towards -z; Skeleton adds a copy with z negated for the other
// flank.
Shape Rib(float size) {
  return TaperedTube(
             Spline({{0, 0, 0}, {0, -0.2f, -0.42f}, {0.05f, -0.62f, -0.52f}, {0.1f, -0.98f, -0.3f}}, 2),
             0.06f, 0.035f, 4)
      .Scaled(size);
}

Shape Skull() {
  const Shape head = Sphere(0.36f, 8, 5).Scaled(1.15f, 0.95f, 0.9f) +
                     RoundedBox({0.62f, 0.32f, 0.42f}, 0.12f).At(-0.42f, -0.05f, 0);
  const Shape jaw = RoundedBox({0.75f, 0.12f, 0.36f}, 0.05f).TurnedZ(16).At(-0.28f, -0.4f, 0);
  // Eye and nostril stay apart from the bone until its gradient is done, and so keep their own
  // colour. They exist on the -z side only, which is the side to show.
  const Shape socket = Sphere(0.115f, 7, 4).Scaled(1, 1.15f, 0.5f).At(-0.1f, 0.1f, -0.28f) +
                       Sphere(0.04f, 5, 3).At(-0.6f, 0.02f, -0.2f);
  Shape points;
  for (int i = 0; i < 4; ++i) {
    points += Cone(0.05f, 0.14f, 4).TurnedX(180).At(-0.64f + 0.12f * i, -0.19f, -0.15f);
  }
  points += Cone(0.08f, 0.3f, 5).TurnedZ(12).At(-0.55f, 0.08f, 0);
  return (head + jaw + points).Gradient(kOldBone, palette::kBone) + socket.Painted(Color::Hex(0x7A5A48));
}

}  // namespace

Shape Rock(float radius, Dice& dice, Color color) {
  const Shape ball = Blob(radius, dice.Below(99), 0).Turned({dice.Between(0, 90), dice.Between(0, 90), 0});
  // The ball's centre is raised by 0.3 of the radius before the cut at ground level, so the rock
  // looks partly sunk.
  return Weathered(AboveGround(ball.Scaled(1.2f, dice.Between(0.75f, 1), 1).At(0, radius * 0.3f, 0), 0),
                   color, dice);
}

Shape Pebbles(Dice& dice) {
  // The lathe has five sides, so a turn of up to 72 degrees covers every pose it can take.
  const auto pebble = [&](float radius) {
    return Lathe({{1, 0}, {0.65f, 0.6f}, {0, 0.75f}}, 5)
        .Scaled(radius)
        .TurnedY(dice.Between(0, 72))
        .Gradient(palette::kRock, palette::kRockLight);
  };
  // A statement of its own makes these draws come first. Inside the sum below, the two pebbles
  // could read the dice in either order.
  const Shape big = pebble(dice.Between(0.11f, 0.17f));
  return big + pebble(0.075f).At(dice.Below(2) == 0 ? 0.21f : -0.21f, 0, -0.08f);
}

Shape Boulder(Vec3 halfSize, Color color, Color cap, Dice& dice) {
  const Shape ball =
      Blob(1, dice.Below(99)).Turned({dice.Between(0, 90), dice.Between(0, 90), 0}).At(0, 0.35f, 0);
  // The cut comes before the scaling, so 0.05 is a share of halfSize.y: with a half height of 2 it
  // lies 0.1 below ground.
  Shape boulder = Weathered(AboveGround(ball, 0.05f).Scaled(halfSize), color, dice);
  // The cap goes by height, not by the slope of a face. With halfSize.y = 2 it starts to show at
  // 1.9 and is complete at 2.4; the ball was raised by 0.35, so its top reaches beyond that.
  for (Vertex& vertex : boulder.vertices) {
    vertex.color = Lerp(vertex.color, cap, SmoothStep(0.95f, 1.2f, vertex.position.y / halfSize.y));
  }
  return boulder;
}

// Needs a height above 0.1, or the second ring of the profile would drop to the foot or below it.
Shape FlatStone(float radius, float height, Dice& dice) {
  const Shape stone =
      Lathe({{radius * 1.15f, 0}, {radius * 1.05f, height - 0.1f}, {radius * 0.88f, height}, {0, height}}, 8);
  const int seed = dice.Below(99);
  return Weathered(stone.Warped([&](Vec3 at) {
    // The noise ignores height and y is left alone, so the sides bulge while the top stays level.
    const float swell = 1 + 0.12f * Noise(at * Vec3(2.5f, 0, 2.5f), seed);
    return at * Vec3(swell, 1, swell);
  }),
                   palette::kRock, dice);
}

Shape Peak(float radius, float height, Dice& dice) {
  // Must be even, because ridges and gullies take turns from one side to the next.
  constexpr int kSides = 14;
  // Both lines are also rings of the lathe below, so a colour changes exactly at an edge between
  // faces. Move a line and its ring moves with it.
  constexpr float kTreeLine = 0.13f, kSnowLine = 0.62f;
  const int seed = dice.Below(99);
  const Shape cone = Lathe({{1, 0},
                            {0.84f, kTreeLine},
                            {0.66f, 0.3f},
                            {0.52f, 0.46f},
                            {0.38f, kSnowLine},
                            {0.22f, 0.81f},
                            {0.08f, 0.96f},
                            {0, 1}},
                           kSides);
  // Runs on the plain cone, 1 high, before carving. The colours then travel with the faces, which
  // is how the borders come to wander.
  const auto paint = [&](Vec3 centre, Vec3) {
    if (centre.y > kSnowLine) return kSnow;
    return centre.y < kTreeLine ? kMoss
                                : Lerp(Color::Hex(0x9D9BBC), Color::Hex(0xBDBBD6), centre.y / kSnowLine);
  };
  // Ridges and gullies alternate round the peak, and snow and grass reach further along the gullies.
  const auto carve = [&](Vec3 at) {
    // The cosine makes seven waves round the peak, so neighbouring columns of the 14 sides lie
    // half a wave apart.
    const float ridge =
        std::cos(std::atan2(at.z, at.x) * kSides / 2) * (0.65f + 0.5f * Noise(at * 3.0f, seed));
    const float swell = 1 + 0.11f * ridge + 0.13f * Noise(at * 4.0f, seed + 1);
    // The sine is zero at foot and tip, which keep their height. The sign flips at 0.2, between
    // the two colour lines: leaving out the fine noise, a ridge of 1 lifts the snow line from 0.62
    // to about 0.68 and a gully of -1 lowers it to about 0.56.
    const float lift = at.y + 0.1f * ridge * std::sin(at.y * kPi) * (at.y - 0.2f) * 1.6f +
                       0.025f * Noise(at * 8.0f, seed) * std::sin(at.y * kPi);
    // Depends on height alone, so a whole ring shifts together, and the foot does not shift at
    // all.
    const float lean = 0.09f * at.y * Noise(kUp * at.y * 2.0f, seed);
    return Vec3((at.x * swell + lean) * radius, lift * height - 0.1f, at.z * swell * radius);
  };
  return cone.PaintedFaces(paint).Warped(carve).TurnedY(dice.Between(0, 360)).Flat().Mottled(0.015f, seed);
}

Shape ClimbingWall(Vec3 size, Dice& dice) {
  constexpr int kCourses = 3;
  constexpr std::array kHolds{palette::kCoral, palette::kYellow, palette::kBlue, palette::kMint};
  const float course = size.y / kCourses;
  Shape wall;
  for (int i = 0; i < kCourses; ++i) {
    const float split = size.x * dice.Between(0.3f, 0.7f), y = course * (i + 0.5f) - 0.12f;
    // The blocks of a course overlap by 0.1 at the split. With size.x = 4 and split = 1.6, the
    // left one spans -2.05 to -0.35 and the right one -0.45 to 2.05. Courses overlap by 0.16 in
    // height.
    const Shape left = RoundedBox({split + 0.1f, course + 0.16f, size.z}, 0.2f)
                           .At((split - size.x) / 2, y, dice.Between(-0.08f, 0.08f));
    const Shape right = RoundedBox({size.x - split + 0.1f, course + 0.16f, size.z}, 0.2f)
                            .At(split / 2, y, dice.Between(-0.08f, 0.08f));
    const Shape rough = (left + right).Warped([&](Vec3 at) {
      // The two ends stay upright for the climbers.
      const float freedom = SmoothStep(size.x / 2, size.x / 2 - 0.4f, std::abs(at.x));
      // Height shifts fade out towards the top as well, so the grass slab lies on a level edge.
      // The noise depends on position only, which makes touching blocks bend together.
      return at +
             Vec3(0, 0.16f * freedom * SmoothStep(size.y - 0.15f, size.y - 0.5f, at.y) * Noise(at * 1.3f, 2),
                  0.2f * Noise(at * 1.9f, 3));
    });
    wall += Weathered(rough, i % 2 == 0 ? Color::Hex(0xC9A88C) : Color::Hex(0xDDBFA0), dice);
  }
  for (int i = 0; i < 8; ++i) {
    // Even holds go to the +x end and odd ones to the -x end. `i / 2` is the rung, 0 to 3, and
    // rungs alternate between the end face and the front. Their heights, 0.3 to 1.2, do not follow
    // size.y.
    const float side = i % 2 == 0 ? 1 : -1;
    const Vec3 at(side * (size.x / 2 - (i / 2 % 2 == 0 ? 0.02f : 0.35f)), 0.3f + 0.3f * (i / 2),
                  -size.z / 2 + (i / 2 % 2 == 0 ? 0.3f : -0.14f));
    wall += Icosphere(0.1f, 0).Painted(kHolds[dice.Below(kHolds.size())]).At(at);
  }
  return wall + RoundedBox({size.x + 0.06f, 0.16f, size.z + 0.2f}, 0.07f)
                    .Gradient(Color::Hex(0x6FB970), Color::Hex(0x9CD786))
                    .At(0, size.y - 0.08f, 0);
}

Shape Crystal(float height, Color color, Dice& dice) {
  // Modelled 1 high and scaled last, so a crystal of height 2 reaches 0.2 below its origin, which
  // hides its open foot.
  const Shape prism = Lathe({{0.12f, -0.1f}, {0.19f, 0.72f}, {0, 1}}, 5).TurnedY(dice.Between(0, 72));
  const Color deep = color * Color{0.8f, 0.8f, 0.95f};
  return Glowing(
      prism.Gradient(deep, Lerp(color, kWhite, 0.65f)).Flat().Mottled(0.07f, dice.Below(99)).Scaled(height),
      0.45f);
}

Shape CrystalCluster(float height, Color color, Dice& dice) {
  Shape cluster = Crystal(height, color, dice).TurnedZ(dice.Between(-8, 8));
  for (float heading : {-10.0f, 80.0f, 170.0f}) {
    const Shape shard = Crystal(height * dice.Between(0.42f, 0.68f), color, dice);
    // Lean, then offset, then turn: turning last swings the shards out round the middle crystal.
    // They stand about a quarter turn apart, which leaves one quarter open.
    cluster +=
        shard.TurnedZ(-dice.Between(22, 36)).At(height * 0.12f, 0, 0).TurnedY(heading + dice.Between(0, 25));
  }
  return cluster;
}

Shape Ore(float radius, Dice& dice) {
  constexpr std::array kGems{palette::kGem, palette::kHeart, palette::kGold, palette::kGem};
  Shape ore = Boulder(Vec3(radius), palette::kRockDark, palette::kRock, dice);
  for (size_t i = 0; i < kGems.size(); ++i) {
    // The gems fan out at yaws of 60, 20, -20 and -60 degrees, low and high by turns. `40.0f`
    // keeps this in floating point; with an integer 40 the unsigned `i` would wrap instead of
    // going negative.
    const Vec3 out = Euler(i % 2 == 0 ? 25 : 65, 60 - 40.0f * i, 0) * -kForward;
    ore += Crystal(radius * 1.05f, kGems[i], dice)
               .Scaled(1.3f, 1, 1.3f)
               .Aimed(out)
               .At(out * radius * 0.65f + kUp * radius * 0.35f);
  }
  return ore;
}

Shape Menhir(float width, float height, Dice& dice) {
  const float slant = dice.Between(-0.25f, 0.25f);
  const Shape slab = RoundedBox({width, height + 0.2f, width * 0.6f}, width * 0.17f)
                         .At(0, height / 2 - 0.1f, 0)
                         .Warped([&](Vec3 at) {
                           // The slab starts 0.2 below ground, and clamping leaves that buried
                           // part unwarped.
                           const float up = Clamp01(at.y / height);
                           return Vec3(at.x * (1 - 0.22f * up), at.y + at.x * slant * up, at.z);
                         });
  Shape stone = Weathered(slab, palette::kRock, dice);
  for (Vertex& vertex : stone.vertices) {
    // Only faces within about 52 degrees of level get moss, so the sides stay bare.
    if (vertex.normal.y > 0.62f) vertex.color = kMoss;
  }
  return stone;
}

Shape RuneStone(float width, float height, int sign, Color glow, Dice& dice) {
  // The slab's front lies at -0.3 of the width, and Menhir's warp never changes z. The sign floats
  // 0.015 before it, so the two surfaces do not flicker through each other.
  const Shape carving = Rune(sign).Scaled(width * 0.66f).At(0, height * 0.55f, -width * 0.3f - 0.015f);
  return Menhir(width, height, dice) + Glowing(carving.Painted(glow));
}

Shape Trilithon(float span, float height, Dice& dice) {
  const Shape post = RuneStone(0.7f, height - 0.3f, 3, palette::kMint, dice).At(span / 2, 0, 0);
  // Laid on its side, the lintel runs from 0.6 beyond one post's centre to 0.5 beyond the other's,
  // and sinks into their tops. It is weathered again below because Menhir shaded it standing up.
  const Shape lintel =
      Menhir(0.5f, span + 0.9f, dice).Scaled(1, 1, 1.8f).TurnedZ(-90).At(-span / 2 - 0.4f, height - 0.22f, 0);
  return post + RuneStone(0.7f, height - 0.3f, 2, palette::kGem, dice).At(-span / 2, 0, 0) +
         Weathered(lintel, palette::kRock, dice);
}

Shape Dais(float radius) {
  constexpr int kSides = 16;
  const auto ring = [&](float outer, float inner) {
    return Lathe({{radius * outer, 0.012f}, {radius * inner, 0.012f}}, kSides);
  };
  // Inlays lie a little above the paving, at 0.018 against 0.012, to keep coplanar faces from
  // flickering.
  const Shape petal = Polygon(HeartOutline(radius * 0.42f, 12)).TurnedX(90).At(0, 0.018f, radius * 0.4f);
  return ring(1, 0.8f).Striped(kSides, Color::Hex(0xE4DCE6), Color::Hex(0xCFC7D9)) +
         ring(0.8f, 0).Painted(Color::Hex(0xFBEFD8)) + petal.Around(5).Painted(palette::kBlossom) +
         Disc(radius * 0.12f, 8).Painted(palette::kYellow).At(0, 0.018f, 0);
}

Shape RuneCircle(float radius, Color glow) {
  constexpr int kSides = 20;
  const auto ring = [&](float outer, float inner, float y) {
    return Lathe({{radius * outer, y}, {radius * inner, y}}, kSides);
  };
  const Shape paving = ring(1, 0.72f, 0.015f).Striped(kSides, palette::kRockLight, Color::Hex(0xBEBACE)) +
                       ring(0.72f, 0, 0.015f).Painted(Color::Hex(0x9C9AC0));
  std::vector<Vec2> star = StarOutline(radius * 0.58f, radius * 0.3f, 8);
  // Line does not close a loop by itself, so the first point is repeated.
  star.push_back(star.front());
  return paving +
         Glowing((ring(0.68f, 0.62f, 0.022f) + Line(star, 0.07f).TurnedX(90).At(0, 0.022f, 0)).Painted(glow));
}

Shape Skeleton() {
  const std::vector<Vec3> spine = Spline({{-1.05f, 1.7f, 0},
                                          {-0.7f, 1.38f, 0},
                                          {0, 1.4f, 0},
                                          {0.7f, 1.2f, 0},
                                          {1.35f, 0.7f, 0},
                                          {1.95f, 0.62f, 0},
                                          {2.25f, 0.95f, 0}},
                                         2);
  Shape bones = TaperedTube(spine, 0.11f, 0.04f, 5);
  for (size_t i = 2; i < spine.size(); ++i) {
    // Plates shrink towards the tail. The scale would reach zero at i = 20, so the spine must not
    // have more than 20 points.
    bones += Cone(0.11f, 0.32f, 4).Scaled(1.2f - 0.06f * i).TurnedZ(-12).At(spine[i]);
  }
  for (int i = 0; i < 4; ++i) {
    // The sine makes the two middle ribs the longest, about 0.81 against 0.72.
    const Shape rib = Rib(0.72f + 0.1f * std::sin(i * 1.05f));
    bones += (rib + rib.Scaled(1, 1, -1)).At(-0.55f + 0.27f * i, 1.38f, 0);
  }
  const Shape leg =
      Tube({{0.65f, 1.15f, 0}, {0.38f, 0.68f, 0}, {0.68f, 0.32f, 0}, {0.58f, 0.05f, 0}}, 0.085f, 5) +
      Icosphere(0.17f, 0).At(0.65f, 1.15f, 0) + Icosphere(0.13f, 0).At(0.38f, 0.68f, 0) +
      Dome(0.16f, 6, 2).Scaled(1.8f, 1, 1).At(0.45f, 0, 0);
  const Shape arm = Tube({{-0.68f, 1.3f, -0.1f}, {-0.8f, 0.98f, -0.3f}, {-1.02f, 1, -0.3f}}, 0.045f, 4);
  // The far leg is shifted by 0.25 along x, so the near one does not hide it.
  bones += leg.At(0, 0, -0.24f) + leg.At(0.25f, 0, 0.24f) + arm;
  return bones.Gradient(kOldBone, palette::kBone) +
         Skull().Scaled(1.1f).Turned({0, -15, -8}).At(-1.2f, 1.85f, 0);
}

Shape BuriedRibs() {
  Shape ribs;
  for (int i = 0; i < 3; ++i) {
    ribs += TaperedTube(Arc(0.42f - 0.05f * i, 180, 60, 4), 0.065f, 0.035f, 5)
                .Scaled(0.8f, 1.45f, 1)
                .At(0, 0, 0.24f * i - 0.2f)
                .At(0.13f * i, 0, 0);
  }
  return ribs.Gradient(kOldBone, palette::kBone) +
         Dome(0.5f, 8, 2).Scaled(1, 0.3f, 1).Painted(Color::Hex(0xDDA870));
}

Shape Bone(Dice& dice) {
  const Shape knob = Sphere(0.055f, 5, 3).At(0.17f, 0, 0.04f);
  const Shape bone =
      Rod({-0.17f, 0, 0}, {0.17f, 0, 0}, 0.04f, 4) + (knob + knob.At(0, 0.02f, -0.08f)).Paired();
  return bone.Painted(palette::kBone).TurnedY(dice.Between(-40, 40)).At(0, 0.04f, 0);
}

Shape Ammonite(float radius) {
  constexpr int kSteps = 16;
  std::vector<Vec3> coil;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = 1.0f * i / kSteps;
    // Winds through 620 degrees while the distance grows ever faster: at t = 0.5 it is about 0.33
    // of the radius, at the end 0.75.
    coil.push_back(Euler(0, 0, t * 620) * kUp * radius * Lerp(0.08f, 0.75f, t * t * 0.5f + t * 0.5f));
  }
  return TaperedTube(coil, radius * 0.12f, radius * 0.3f, 5)
      .Gradient(kOldBone, palette::kBone, -kForward)
      .At(0, radius * 0.7f, 0);
}

}  // namespace pluvenna
