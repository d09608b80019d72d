/*
 * Joins boxes, lathes, tubes and triangles into the island's wooden things and returns each as one
 * Shape by value. Parts of different colours are painted before they are joined, because paint put
 * on the sum would cover them all. Beam lays a box under a line, Planks repeats Beam along it, and
 * SideOf gives the direction in which rails and piles are set off from the middle. Nothing is kept
 * between calls, but functions that take a Dice draw from the caller's, so their result depends on
 * earlier draws.
 */
#include "content/island/scenery/woodwork.h"

#include <array>
#include <cmath>

#include "content/island/scenery/marks.h"
#include "content/island/scenery/stones.h"
#include "content/island/scenery/trees.h"

namespace pluvenna {
namespace {

constexpr Color kPaleWood = Color::Hex(0xEFC992);
constexpr Color kLamplight = Color::Hex(0xFFEDA0);

// A squared timber whose top runs from `from` to `to`.
Shape Beam(Vec3 from, Vec3 to, float width, float thickness) {
  // The box is centred on the origin, so lowering it by half its thickness puts its top at y = 0,
  // which the rotation then carries onto the line.
  const Shape beam = Box({width, thickness, glm::distance(from, to)}).At(0, -thickness / 2, 0);
  return beam.Transformed(Compose((from + to) / 2.0f, LookRotation(to - from), Vec3(1)));
}

// Planks laid across a line, with a gap between each two.
Shape Planks(Vec3 from, Vec3 to, float width) {
  constexpr float kPlankWidth = 0.36f, kCover = 0.9f;
  // Even a very short line gets one plank. A length of 2 gives round(5.56) = 6 planks at a pitch
  // of 0.33, of which 0.3 is wood and 0.03 gap.
  const int count = std::max(1, static_cast<int>(std::round(glm::distance(from, to) / kPlankWidth)));
  Shape planks;
  for (int i = 0; i < count; ++i) {
    const Vec3 start = Lerp(from, to, 1.0f * i / count), end = Lerp(from, to, (i + kCover) / count);
    planks +=
        Beam(start, end, width, 0.08f).Painted(Lerp(palette::kWood, kPaleWood, 0.5f + Noise(start * 5.0f)));
  }
  return planks;
}

Shape Post(float radius, float height) {
  return Lathe({{radius, 0}, {radius, height - radius * 0.6f}, {0, height}}, 5);
}

// Crossing with kUp leaves no height in the result, so it is level even for a sloping line; a line
// along +z gives +x. The points must differ in x or z, or a zero vector is normalized.
Vec3 SideOf(Vec3 from, Vec3 to) { return glm::normalize(glm::cross(kUp, to - from)); }

Shape Hull(Color color) {
  // Stretches a round bowl into a boat. A point at x = 0.4 moves to 0.84, rises by 0.08 and keeps
  // 0.8 of its z, while at x = -0.4 z grows to 1.2 times, which makes a narrow bow and a broad
  // stern.
  const auto pointed = [](Vec3 at) {
    return Vec3(at.x * 2.1f, at.y + 0.5f * at.x * at.x, at.z * (1 - at.x * 0.5f));
  };
  const Shape outside = Lathe({{0.3f, -0.1f}, {0.42f, 0.17f}}, 10).Painted(color);
  const Shape rim = Lathe({{0.42f, 0.17f}, {0.44f, 0.24f}, {0.37f, 0.24f}}, 10).Painted(palette::kCream);
  const Shape inside =
      Lathe({{0.37f, 0.24f}, {0.3f, 0.09f}, {0, 0.09f}}, 10).Gradient(palette::kWoodDark, palette::kWood);
  return (outside + rim + inside).Warped(pointed);
}

}  // namespace

Shape Footbridge(const std::vector<Vec3>& deck, float width, Color railing) {
  constexpr float kRailHeight = 0.4f, kLift = 0.03f;
  Shape bridge;
  for (size_t i = 1; i < deck.size(); ++i) bridge += Planks(deck[i - 1], deck[i], width);
  for (float sign : {-1.0f, 1.0f}) {
    // One direction, from the first deck point to the last, serves the whole length, so each rail
    // is a shifted copy of the deck's curve. The deck must not be empty.
    const Vec3 side = SideOf(deck.front(), deck.back()) * (sign * width / 2);
    Shape rail = Tube(deck, 0.045f, 4).At(kUp * kRailHeight) + Tube(deck, 0.08f, 4).At(0, -0.1f, 0);
    // Posts stand at every second point, so a deck with an odd number of points has them at both
    // ends.
    for (size_t i = 0; i < deck.size(); i += 2) {
      rail += Post(0.06f, kRailHeight + 0.24f).At(deck[i] - kUp * 0.1f);
    }
    bridge += rail.Painted(railing).At(side);
  }
  return bridge.At(0, kLift, 0);
}

Shape Steps(Vec3 bottom, Vec3 top, float width, Color color) {
  constexpr float kRise = 0.17f;
  // A rise of 0.6 gives ceil(3.53) = 4 steps. If `top` is not above `bottom`, no step is built.
  const int count = static_cast<int>(std::ceil((top.y - bottom.y) / kRise));
  const auto paint = [&](Vec3, Vec3 normal) {
    return Lerp(Lerp(color, palette::kCocoa, 0.3f), color, normal.y);
  };
  Shape steps;
  for (int i = 0; i < count; ++i) {
    const float tread = Lerp(bottom.y, top.y + 0.02f, (i + 1.0f) / count);
    // Neighbouring steps overlap, which hides the joint. With four of them the first covers 0.11
    // to 0.38 of the way and the second starts at 0.33.
    Vec3 front = Lerp(bottom, top, (i + 0.5f) / (count + 0.5f)),
         back = Lerp(bottom, top, (i + 1.7f) / (count + 0.5f));
    front.y = back.y = tread;
    steps += Beam(front, back, width, tread - bottom.y).Painted(paint);
  }
  const Color trim = Lerp(color, palette::kCocoa, 0.18f);
  const Shape handrail = Post(0.075f, 0.5f).At(bottom) + Post(0.075f, 0.5f).At(top) +
                         Rod(bottom, top, 0.045f, 4).At(0, 0.36f, 0);
  const Vec3 side = SideOf(bottom, top) * (width / 2 + 0.04f);
  return steps + (handrail.At(side) + handrail.At(-side)).Painted(trim);
}

Shape RailFence(const std::vector<Vec3>& feet, Color color) {
  Shape fence;
  for (Vec3 foot : feet) fence += Post(0.065f, 0.58f).At(foot);
  const Shape rail = Tube(feet, 0.036f, 4);
  return (fence + rail.At(0, 0.4f, 0) + rail.At(0, 0.2f, 0)).Painted(color);
}

Shape Boardwalk(Vec3 from, Vec3 to, float width) {
  constexpr float kPileSpacing = 1.9f, kPileDepth = 0.7f;
  // Rounding up keeps the piles within kPileSpacing of each other: a length of 5 gives 3 gaps of
  // 1.67, and so 4 pairs.
  const int gaps = static_cast<int>(std::ceil(glm::distance(from, to) / kPileSpacing));
  const Vec3 side = SideOf(from, to) * (width / 2);
  const Shape pile =
      Post(0.1f, kPileDepth + 0.16f).Gradient(palette::kBark, palette::kWoodDark).At(0, -kPileDepth, 0);
  Shape walk =
      Planks(from, to, width) + Beam(from, to, width - 0.1f, 0.1f).Painted(palette::kBark).At(0, -0.07f, 0);
  for (int i = 0; i <= gaps; ++i) {
    const Vec3 at = Lerp(from, to, 1.0f * i / gaps);
    walk += pile.At(at + side) + pile.At(at - side);
  }
  return walk;
}

Shape Rails(const std::vector<Vec3>& course) {
  constexpr float kHalfGauge = 0.24f;
  Shape sleepers;
  std::vector<Vec3> left, right;
  for (size_t i = 0; i < course.size(); ++i) {
    // Looking from the previous point to the next turns a sleeper at a bend between the two
    // stretches. The end points stand in for the neighbour they lack, so a course needs at least
    // two points.
    const Vec3 side = SideOf(course[i == 0 ? 0 : i - 1], course[std::min(i + 1, course.size() - 1)]);
    const Vec3 at = course[i] + kUp * 0.04f;
    sleepers += Beam(at - side * 0.4f, at + side * 0.4f, 0.18f, 0.04f);
    left.push_back(at - side * kHalfGauge);
    right.push_back(at + side * kHalfGauge);
  }
  return sleepers.Painted(palette::kWoodDark) +
         (Tube(left, 0.035f, 3) + Tube(right, 0.035f, 3)).Painted(palette::kRockDark);
}

Shape Bunting(Vec3 leftFoot, Vec3 rightFoot, float height) {
  constexpr std::array kColors{palette::kCoral, palette::kYellow, palette::kBlue, palette::kBlossom,
                               palette::kMint};
  const std::vector<Vec3> line =
      Spline({leftFoot + kUp * height, (leftFoot + rightFoot) / 2.0f + kUp * (height - 0.3f),
              rightFoot + kUp * height},
             4);
  const Shape pole = Post(0.045f, height + 0.12f).Painted(palette::kCream);
  Shape bunting = pole.At(leftFoot) + pole.At(rightFoot);
  for (size_t i = 1; i < line.size(); ++i) {
    Shape pennant;
    // The hanging tip is given last, so back() below finds it. As i starts at 1, the first pennant
    // is kYellow.
    pennant.AddTriangle(line[i - 1], line[i], (line[i - 1] + line[i]) / 2.0f - kUp * 0.34f,
                        kColors[i % kColors.size()]);
    pennant.vertices.back().uv.x = 0.06f;
    bunting += Glowing(pennant, 0.3f);
  }
  return bunting;
}

Shape Signpost(Color board) {
  const Shape arrow =
      Extrusion({{-0.3f, -0.13f}, {0.22f, -0.13f}, {0.38f, 0}, {0.22f, 0.13f}, {-0.3f, 0.13f}}, 0.05f);
  const Shape heart = Polygon(HeartOutline(0.18f, 12)).Painted(palette::kHeart).At(0, 0, -0.035f);
  return Post(0.05f, 0.85f).Painted(palette::kWoodDark) +
         (arrow.Painted(board) + heart).TurnedZ(5).At(0, 0.6f, -0.07f);
}

Shape Lantern() {
  const Shape glass = Glowing(Lathe({{0.08f, 0.95f}, {0.14f, 1.2f}}, 6).Painted(kLamplight));
  const Shape iron = Lathe({{0.1f, 0}, {0.035f, 0.14f}, {0.035f, 0.88f}, {0.1f, 0.95f}}, 5) +
                     Lathe({{0.2f, 1.18f}, {0, 1.36f}}, 6);
  return iron.Painted(Color::Hex(0x6F7F9C)) + glass;
}

Shape Bench(Color color) {
  const Shape slat = Box({1.1f, 0.12f, 0.05f});
  const Shape frame =
      Box({0.07f, 0.25f, 0.34f}).At(0.42f, 0.125f, 0) + Box({0.07f, 0.62f, 0.05f}).At(0.42f, 0.31f, 0.22f);
  return frame.Paired().Painted(palette::kWoodDark) +
         (Box({1.1f, 0.06f, 0.42f}).At(0, 0.28f, 0) + slat.At(0, 0.43f, 0.18f) + slat.At(0, 0.59f, 0.18f))
             .Painted(color);
}

Shape Crate(float size) {
  // Built at size 1 and scaled at the end. The bands stand out by 0.03 and the slanting batten by
  // 0.02, so their faces do not share a plane and flicker.
  const Shape band = Box({1.06f, 0.16f, 1.06f});
  const Shape battens =
      band.At(0, 0.08f, 0) + band.At(0, 0.9f, 0) + Box({1.15f, 0.14f, 1.04f}).TurnedZ(42).At(0, 0.5f, 0);
  return (Box(Vec3(1)).At(0, 0.5f, 0).Painted(Color::Hex(0xD49C64)) + battens.Painted(palette::kBark))
      .Scaled(size);
}

Shape Barrel() {
  // With the same eight sides as the staves, the hoop's 0.262 clears their 0.255 all the way
  // round.
  const Shape hoop = Lathe({{0.262f, -0.025f}, {0.262f, 0.025f}}, 8).Painted(palette::kRockDark);
  return Lathe({{0.2f, 0}, {0.255f, 0.17f}, {0.255f, 0.38f}, {0.2f, 0.55f}}, 8).Painted(palette::kWoodDark) +
         Disc(0.2f, 8).Painted(kPaleWood).At(0, 0.55f, 0) + hoop.At(0, 0.16f, 0) + hoop.At(0, 0.39f, 0);
}

Shape Flag(float height, Color color) {
  Shape cloth;
  cloth.AddTriangle({0, height * 0.62f, 0}, {0, height * 0.97f, 0}, {height * 0.55f, height * 0.8f, 0},
                    color);
  cloth.vertices.back().uv.x = 0.1f;
  return Post(height * 0.028f, height).Painted(palette::kCream) + Glowing(cloth, 0.3f);
}

Shape MineEntrance() {
  const Shape dark =
      Box({1.4f, 1.5f, 1}).At(0, 0.75f, 0.5f).Gradient(Color::Hex(0x5B4C8C), Color::Hex(0x2F2848));
  const Shape jamb = Box({0.22f, 1.55f, 0.9f}).TurnedZ(3).At(0.76f, 0.75f, 0.3f) +
                     Box({0.5f, 0.12f, 0.12f}).TurnedZ(-45).At(0.52f, 1.3f, -0.08f);
  const Shape lamp = Glowing(Sphere(0.11f, 6, 4).Painted(kLamplight)).At(0, 1.3f, -0.25f);
  return dark + jamb.Paired().Painted(palette::kWoodDark) +
         Box({2.05f, 0.26f, 1.2f}).Painted(palette::kWood).At(0, 1.58f, 0.38f) + lamp;
}

Shape MineCart(Dice& dice) {
  // The turn comes before the stretch, which then runs along the sides of the square tub; the
  // other order would make it a rhombus.
  const Shape tub =
      Lathe({{0.36f, 0.16f}, {0.48f, 0.52f}, {0.53f, 0.52f}, {0.53f, 0.6f}, {0.42f, 0.6f}, {0, 0.5f}}, 4)
          .TurnedY(45)
          .Scaled(1.2f, 1, 0.85f);
  const Shape wheel =
      Cylinder(0.13f, 0.06f, 8).TurnedX(-90).At(0.22f, 0.17f, -0.24f).Paired().Painted(palette::kCocoa);
  return tub.Gradient(Color::Hex(0xD9604F), palette::kCoral).Flat() + wheel +
         CrystalCluster(0.55f, palette::kGem, dice).At(-0.14f, 0.48f, 0) +
         Crystal(0.45f, palette::kGold, dice).TurnedZ(-20).At(0.18f, 0.48f, 0);
}

Shape LogPile(int bottomRow) {
  constexpr float kRadius = 0.19f;
  Shape pile;
  for (int row = 0; row < bottomRow; ++row) {
    for (int i = 0; i < bottomRow - row; ++i) {
      // Centres the row and shifts it by one radius against the row below: three logs lie at
      // -0.38, 0 and 0.38, the next two at -0.19 and 0.19. Rows rise by 1.7 radii, just under the
      // 1.73 at which round logs touch.
      const float x = (2 * i - (bottomRow - row - 1)) * kRadius;
      pile += CutLog(kRadius, 1.3f).At(x, row * kRadius * 1.7f, 0.12f * Noise({x * 7, row, 0}));
    }
  }
  return pile;
}

Shape Campfire(Dice& dice) {
  const Shape flame =
      Lathe({{0.08f, 0.05f}, {0.16f, 0.2f}, {0, 0.58f}}, 6).Gradient(palette::kYellow, palette::kCoral);
  const Shape sticks = Rod({0.3f, 0.03f, 0}, {0, 0.16f, 0}, 0.045f, 4).Around(3).Painted(palette::kBark);
  return Rock(0.11f, dice).At(0.4f, 0, 0).Around(6) + sticks + Glowing(Swaying(flame, 0.08f));
}

Shape RowingBoat(Color hull) {
  return Hull(hull) + Box({0.2f, 0.04f, 0.66f}).Painted(kPaleWood).At(0.25f, 0.2f, 0).Paired();
}

Shape SailingBoat(Color sail) {
  Shape sails;
  // The sails leave a gap from x = 0 to 0.08, which the mast of radius 0.035 at 0.04 fills.
  sails.AddTriangle({-0.85f, 0.5f, 0}, {0, 2, 0}, {0, 0.45f, 0}, palette::kCream);
  sails.AddTriangle({0.08f, 0.45f, 0}, {0.08f, 1.7f, 0}, {0.8f, 0.45f, 0}, sail);
  return Hull(sail) + Glowing(sails.TwoSided(), 0.5f) +
         Post(0.035f, 2.1f).Painted(palette::kWoodDark).At(0.04f, 0, 0);
}

}  // namespace pluvenna
