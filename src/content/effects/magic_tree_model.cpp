/*
 * Builds the tree in two forms and writes the clips that move one of them. Trunk and Foliage make
 * the shapes for both. BuildMagicTreeModel turns them into a trunk node with puffs and lanterns as
 * its children, so that the clips can address them by name, and sets a rainbow next to it.
 * BuildRestingTree merges the same shapes into a single mesh that sways on its own.
 */
#include "content/effects/magic_tree_model.h"

#include <fmt/format.h>

#include "content/effects/effect_kit.h"
#include "content/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "world/effects/rainbow_tree_ctrl.h"

namespace pluvenna {
namespace {

using namespace effects;

// The show's pose holds only until the slime sends the tree away, so this merely has to outlast any birth.
constexpr float kShowSeconds = 60;
// The trunk's first key in Show, its last key in Hide and the scale of the resting node. A
// different value in one of them would make the tree jump in size when the two forms change
// places.
constexpr float kRestingScale = 0.72f;
constexpr float kTrunkGrown = 2;
// Puff i starts to bloom at 1.7 + 0.16 * i seconds, so puff 11 starts at 3.46, just before the
// first lantern at 3.5. More puffs or a wider interval would push the last starts past the
// lanterns' first.
constexpr float kFirstBloom = 1.7f;
constexpr float kBloomInterval = 0.16f;
constexpr float kFirstLantern = 3.5f;
constexpr float kLanternInterval = 0.18f;
constexpr float kRainbowRises = 3.0f;

constexpr Color kBarkFoot = Color::Hex(0xB07E66);
constexpr Color kBarkTop = Color::Hex(0xF3D2B0);

// The position is relative to the trunk's node. The hue is an index into Rainbow() and has to stay
// below its size.
struct Puff {
  Vec3 position;
  float radius;
  int hue;
};

// In the order in which they bloom. The colours of the rainbow run across the crown from left to right.
constexpr std::array<Puff, 12> kPuffs{{
    {{0.0f, 3.6f, 0.35f}, 1.15f, 3},
    {{-1.55f, 2.9f, 0.0f}, 0.72f, 0},
    {{1.55f, 2.95f, 0.0f}, 0.72f, 6},
    {{-1.2f, 3.75f, 0.1f}, 0.82f, 1},
    {{1.2f, 3.8f, 0.1f}, 0.82f, 5},
    {{-0.5f, 4.45f, 0.1f}, 0.8f, 2},
    {{0.5f, 4.5f, 0.15f}, 0.76f, 4},
    {{-0.8f, 3.15f, -0.62f}, 0.6f, 1},
    {{0.82f, 3.2f, -0.62f}, 0.6f, 5},
    {{-0.38f, 3.85f, -0.62f}, 0.62f, 2},
    {{0.42f, 3.9f, -0.6f}, 0.6f, 4},
    {{0.0f, 3.25f, -0.88f}, 0.56f, 3},
}};

// Where the little lanterns hang from, and on how long a string.
constexpr std::array<std::pair<Vec3, float>, 6> kLanterns{{
    {{-1.85f, 2.45f, -0.2f}, 0.5f},
    {{1.85f, 2.5f, -0.2f}, 0.62f},
    {{-1.3f, 2.45f, -0.35f}, 0.85f},
    {{1.3f, 2.5f, -0.35f}, 0.9f},
    {{-0.78f, 2.7f, -0.8f}, 0.45f},
    {{0.8f, 2.75f, -0.8f}, 0.42f},
}};

// AddCrown gives these names to the nodes and the clips look their targets up by them, so both
// sides must go through these functions.
std::string PuffName(std::size_t i) { return fmt::format("puff{}", i); }
std::string LanternName(std::size_t i) { return fmt::format("lantern{}", i); }

// Three strands that twist round each other, spread into roots below and part into boughs above.
Shape Trunk(bool fine) {
  // The strand runs from the root tip upwards: in from 0.85 to a narrow coil, then out again as a
  // bough. Knot 4, the last, stands at -35 - 208 = -243 degrees, 0.152 from the axis and 1.97
  // high, and the two points after it carry the turn on to -300 degrees.
  std::vector<Vec3> strand{{0.85f, -0.1f, 0}, {0.45f, 0.1f, 0.08f}};
  for (int knot = 0; knot < 5; ++knot) {
    strand.push_back(Euler(0, -35 - 52.0f * knot, 0) * Vec3(0.2f - 0.012f * knot, 0.45f + 0.38f * knot, 0));
  }
  strand.push_back(Euler(0, -290, 0) * Vec3(0.35f, 2.45f, 0));
  strand.push_back(Euler(0, -300, 0) * Vec3(0.65f, 3.1f, 0));
  const auto radius = [](float t) { return Lerp(0.1f, 0.26f, t * 5) - 0.16f * t; };
  const std::vector<Vec3> course{{0, 1.6f, 0}, {0.55f, 2.1f, 0}, {1.1f, 2.3f, 0}, {1.5f, 2.8f, 0}};
  const Shape bough = TaperedTube(fine ? Spline(course) : course, 0.17f, 0.07f, fine ? 6 : 4);
  return (Tube(fine ? Spline(strand, 2) : strand, radius, fine ? 7 : 4).Around(3) + bough.Paired())
      .Gradient(kBarkFoot, kBarkTop);
}

// Modelled round the origin, because AddCrown puts the position on a node while WholeTree bakes it
// into the vertices. The seed comes from the index alone, so a puff has the same lumps and
// blossoms in both forms of the tree.
Shape Foliage(std::size_t index, bool fine) {
  const Puff& puff = kPuffs[index];
  const int seed = static_cast<int>(index) + 1;
  const Color hue = Rainbow()[puff.hue];
  // Squaring deepens a pastel without greying it, which gives the underside its shade.
  Shape foliage = Icosphere(puff.radius, fine ? 2 : 1)
                      .Roughened(0.05f, seed, 0.4f)
                      .Scaled(1, 0.9f, 1)
                      .Gradient(Color(hue.r * hue.r, hue.g * hue.g, hue.b * hue.b), Lerp(hue, kWhite, 0.2f));
  if (!fine) return foliage;

  const Shape blossom = Polygon(EllipseOutline(0.075f, 0.1f, 6)).At(0, 0.06f, 0).TurnedX(90).Around(5) +
                        Disc(0.03f, 5).At(0, 0.01f, 0).Painted(palette::kGold);
  Random random(seed);
  for (int i = 0; i < 3; ++i) {
    // The yaws centre on -55, 0 and 55 degrees and stray by at most 15, so neighbouring blossoms
    // stay at least 25 degrees apart. Starting from -kForward keeps them on the front of the puff.
    const Vec3 outward = Euler(random.Float(5, 60), -55.0f + 55 * i + random.Float(-15, 15), 0) * -kForward;
    // The factor 0.9 repeats the flattening of the ball above; without it, high blossoms would
    // float. The extra 0.06 clears the bumps of the roughened surface.
    foliage += blossom.Aimed(outward).At(outward * Vec3(1, 0.9f, 1) * (puff.radius + 0.06f));
  }
  return foliage;
}

// Lanterns and rainbow are left out, since Hide has shrunk the former and faded the latter to
// nothing before it ends.
MeshPtr WholeTree(bool fine) {
  Shape tree = Trunk(fine);
  for (std::size_t i = 0; i < kPuffs.size(); ++i) tree += Foliage(i, fine).At(kPuffs[i].position);
  // The camera never comes round to the back.
  return tree.Without([](Vec3, Vec3 normal) { return normal.z > 0.75f; }).ToMesh();
}

// The string starts at the origin, so the lantern's node sits on the hook, and turning the node
// swings the lantern from there.
Shape Lantern(float drop, bool heart) {
  const Shape charm = heart ? Extrusion(HeartOutline(0.3f, 14), 0.1f, 0.03f).Painted(palette::kHeart)
                            : Extrusion(StarOutline(0.19f, 0.095f), 0.09f, 0.025f).Painted(palette::kYellow);
  return Rod({0, 0, 0}, {0, -drop, 0}, 0.012f, 3).Painted(palette::kCream) + charm.At(0, -drop - 0.05f, 0);
}

// Fades towards its feet, so that it stands on nothing.
Shape RainbowArch() {
  constexpr float kOuterRadius = 2.8f;
  constexpr float kBandWidth = 0.085f;
  Shape arch;
  for (std::size_t band = 0; band < Rainbow().size(); ++band) {
    // Bands stack inwards without gaps: band 0 spans the radii 2.8 to 2.715, and band 1 begins at
    // 2.715. The arc runs from 200 to -20 degrees, so the outer feet end at y = -2.8 * sin 20 =
    // -0.96, close to the -1 where the opacity reaches 0.
    arch += Sheet(24, 1, [band](float u, float v) {
              return Euler(0, 0, Lerp(200, -20, u)) * kRight * (kOuterRadius - kBandWidth * (band + 1 - v));
            }).Painted([band](Vec3 position, Vec3) {
      return Rainbow()[band].WithAlpha(0.85f * SmoothStep(-1, 1.2f, position.y));
    });
  }
  return arch;
}

void AddCrown(Node& trunk) {
  for (std::size_t i = 0; i < kPuffs.size(); ++i) {
    AddPart(trunk, PuffName(i), kPuffs[i].position, Foliage(i, true).ToMesh());
  }
  for (std::size_t i = 0; i < kLanterns.size(); ++i) {
    const auto [hook, drop] = kLanterns[i];
    // i / 2 is 1 for lanterns 2 and 3, the pair on the longest strings, so those two carry hearts
    // and the others stars. The halo below repeats the charm's height, -drop - 0.05, and has to
    // change with it.
    Node& lantern = AddPart(trunk, LanternName(i), hook, Lantern(drop, i / 2 == 1).ToMesh());
    AddCard(lantern, "halo", {0, -drop - 0.05f, 0.4f}, 0.8f, SpriteMaterial("glow", Laid::AsLight),
            kMagicLight.WithAlpha(0.4f));
  }
}

// The tree crouches as the burst gathers, and springs up at the birth.
Curve<Vec3> BirthSpring() {
  constexpr float kBirth = RainbowTreeCtrl::kBirthTime;
  return {
      {kBirth - 0.7f, {1, 1, 1}}, {kBirth, {1.04f, 0.95f, 1.04f}}, {kBirth + 1.1f, {1, 1, 1}, Ease::Elastic}};
}

void WriteShow(Clip& show) {
  // The further curves on the trunk are neutral outside their own moment: the scales begin and end
  // at 1, and the full turn runs from -360 degrees, which looks like 0, to 0. So Show still opens
  // in the resting pose, squashes at 0.6 just as the growth begins, and reaches full size at 2.
  show.Grow("trunk", {{0.6f, kRestingScale}, {kTrunkGrown, 1, Ease::Back}})
      .Scale(
          "trunk",
          {{0, {1, 1, 1}}, {0.6f, {1.14f, 0.8f, 1.14f}}, {1, {0.9f, 1.1f, 0.9f}}, {kTrunkGrown, {1, 1, 1}}})
      .Scale("trunk", BirthSpring())
      .Turn("trunk", {{0.6f, {0, -360, 0}}, {kTrunkGrown, {0, 0, 0}, Ease::Out}})
      .Turn("trunk", [](float t) { return Vec3(0, 0, 1.1f * std::sin(t * 1.3f)); })
      .Grow("rainbow", {{kRainbowRises, 0.6f}, {kRainbowRises + 1.6f, 1, Ease::Out}})
      .Float("rainbow", {{kRainbowRises, 0}, {kRainbowRises + 1.2f, 1}}, SetOpacity);

  // The puffs are in view from the start, so a bloom is a swell from 1 to 1.22 and back. The
  // second curve is a breath of 2.5 percent, shifted by i so that the puffs do not pulse together.
  for (std::size_t i = 0; i < kPuffs.size(); ++i) {
    const float bloom = kFirstBloom + kBloomInterval * i;
    show.Grow(PuffName(i), {{bloom, 1}, {bloom + 0.15f, 1.22f}, {bloom + 0.8f, 1, Ease::Elastic}})
        .Grow(PuffName(i), [i](float t) { return 1 + 0.025f * std::sin(t * 2.4f + i * 1.7f); });
  }
  // Unlike the puffs, the lanterns grow from nothing. The last one starts at 3.5 + 0.18 * 5 = 4.4
  // and has settled at 5.3.
  for (std::size_t i = 0; i < kLanterns.size(); ++i) {
    const float lit = kFirstLantern + kLanternInterval * i;
    show.Grow(LanternName(i), {{lit, 0}, {lit + 0.9f, 1, Ease::Elastic}}).Turn(LanternName(i), [i](float t) {
      return Vec3(0, 25 * std::sin(t * 1.5f + i), 7 * std::sin(t * 2.6f + i * 2.1f));
    });
  }
}

void WriteHide(Clip& hide) {
  // The last lantern is gone at 0.25 + 0.35 = 0.6, before the trunk stirs at 0.7. The clip's
  // length, kSinkSeconds, has to cover the key at 2.4, or the tree would not get down to its
  // resting scale.
  hide.Grow("trunk", {{0.7f, 1}, {1.1f, 1.04f}, {2.4f, kRestingScale, Ease::Back}})
      .Float("rainbow", {{0, 1}, {0.9f, 0}}, SetOpacity);
  for (std::size_t i = 0; i < kLanterns.size(); ++i) {
    hide.Grow(LanternName(i), {{0.05f * i, 1}, {0.05f * i + 0.35f, 0}});
  }
}

}  // namespace

Animator& BuildMagicTreeModel(Node& parent) {
  Node& model = parent.AddChild("model");
  AddCrown(AddPart(model, "trunk", {}, Trunk(true).ToMesh()));
  // A child of the model and not of the trunk, so the trunk's spin, squash and sway leave the
  // rainbow alone.
  AddPart(
      model, "rainbow", {0, 2.7f, 1.6f}, RainbowArch().ToMesh(),
      MakeMaterial({.shader = "unlit", .blend = Blend::Alpha, .doubleSided = true, .order = kPaintOrder}));

  auto states = std::make_shared<AnimatorController>();
  // Without a cross-fade, Show begins exactly on its first keys, which match the resting tree.
  WriteShow(states->Add("Show", kShowSeconds, {.fade = 0}));
  WriteHide(states->Add("Hide", RainbowTreeCtrl::kSinkSeconds));
  return model.Add<Animator>(states);
}

Node& BuildRestingTree(Node& parent) {
  constexpr float kSwaySeconds = 5;
  Node& tree = parent.AddChild("restingTree").SetLocalScale(kRestingScale);
  auto& renderer = tree.Add<SkinnedMeshRenderer>(WholeTree(true), LuminousMaterial());
  renderer.farMesh = WholeTree(false);
  renderer.farBelow = 0.2f;
  // One full sine wave fits the period, so the loop closes without a jerk. The tree leans by at
  // most 1 degree.
  Repeat(tree, kSwaySeconds).Turn("", [](float t) { return Vec3(0, 0, std::sin(kTau * t / kSwaySeconds)); });
  return tree;
}

}  // namespace pluvenna
