/*
 * Builds the scenery of a windy, moonlit dusk and hands it to a WindLightEffectCtrl. The moon, the
 * shafts of light, the great tree and the blossoms each get a hidden group of their own, so the
 * controller can bring them in separately. The first three also get an Animation with a pair of
 * clips for showing and hiding, while the blossoms are particle systems that wait to be played.
 * The animations of the clouds and the sky come from the weather and are just passed on.
 */
#include "content/effects/effect_kit.h"
#include "content/effects/spectacles.h"
#include "content/kit/kit.h"
#include "world/effects/wind_light_effect_ctrl.h"

namespace pluvenna {
namespace {

using namespace effects;

// The moon hangs beyond the far mountains; the tree stands in the sea behind the island, upwind of it.
constexpr Vec3 kMoon{22, 72, 325};
// At the moon's distance of about 334 from the origin, this makes it some 13 degrees across in the
// sky.
constexpr float kMoonRadius = 38;
constexpr Vec3 kTreeFoot{-27, -1.5f, 44};
// The tree is modelled about five high, so it stands some 34 tall in the world.
constexpr float kTreeScale = 6.6f;

constexpr Color kPaleBlossom = Color::Hex(0xFFE6EF);
constexpr Color kDeepBlossom = Color::Hex(0xFF8FBA);

void AddMoon(Node& group) {
  Node& moon = group.AddChild("moon", kMoon);
  // The halo is 190 wide against the face's 76, and lies 10 further out so that the face is in
  // front of it.
  AddCard(moon, "halo", {0, 0, 10}, 5 * kMoonRadius, SpriteMaterial("glow", Laid::AsLight),
          kMagicLight.WithAlpha(0.4f));
  AddCard(moon, "face", {}, 2 * kMoonRadius, SpriteMaterial("effects/moon"), kWhite);
}

// Shafts of light that slant down over the island from the moon's side.
void AddShafts(Node& group) {
  struct Shaft {
    float x, width, opacity;
  };
  constexpr float kLength = 52;
  for (const auto [x, width, opacity] :
       {Shaft{-10, 9, 0.16f}, {0, 5, 0.2f}, {9, 11, 0.18f}, {19, 6, 0.16f}}) {
    // The cards start at size 1 because the local scale below sets their width and length. The
    // tilt goes from -29 degrees at x = -10 to -14.5 at x = 19, so the shafts spread out downwards
    // as if from one source.
    AddCard(group, "shaft", {x - 6, 8, 4}, 1, SpriteMaterial("glow", Laid::AsGlare),
            kMagicLight.WithAlpha(opacity))
        .SetLocalRotation(Euler(0, 0, -24 + 0.5f * x))
        .SetLocalScale({width, kLength, 1});
  }
}

// About five high, leaning with the wind.
Shape BlossomTree() {
  // The branches begin inside the trunk, which hides their open ends.
  const auto limb = [](const std::vector<Vec3>& knots, float radius) {
    return TaperedTube(Spline(knots), radius, 0.06f, 7);
  };
  Shape tree = (limb({{0, 0, 0}, {-0.1f, 1, 0}, {0.3f, 2.1f, 0}, {0.5f, 3.8f, 0}}, 0.5f) +
                limb({{0.1f, 1.6f, 0}, {1, 2.4f, -0.2f}, {1.9f, 2.7f, -0.2f}, {2.8f, 3.3f, 0}}, 0.24f) +
                limb({{0, 1.5f, 0}, {-0.7f, 2.3f, -0.2f}, {-1.3f, 3.3f, 0}}, 0.22f))
                   .Gradient(Color::Hex(0x7A5068), Color::Hex(0xA06C78));

  // The fixed seed gives the same tree at every build. Another draw anywhere in the loop would
  // change all the puffs after it.
  Random random(7);
  // The first three numbers are the middle of a bough's foliage, and the fourth is its radius.
  for (const Vec4 bough : {Vec4{0.5f, 4.3f, 0.3f, 1.15f},
                           {-1.2f, 3.6f, 0, 0.95f},
                           {1.8f, 4, 0, 0.95f},
                           {2.9f, 3.4f, 0, 0.7f},
                           {0.4f, 3.5f, -0.7f, 0.7f}}) {
    const auto shade = [](const Shape& puff) { return puff.Gradient(kDeepBlossom, kPaleBlossom); };
    tree += shade(Sphere(bough.w, 14, 8).Scaled(1, 0.78f, 1)).At(Vec3(bough));
    for (int i = 0; i < 6; ++i) {
      // Six puffs ring the bough, 60 degrees apart give or take 20. The ring is flattened to 0.62
      // of its height and pushed towards -z, the side that faces the island. For a radius of 1.15,
      // an unshifted first puff sits 0.92 to the side and 0.46 forward.
      const Vec3 outward =
          Euler(0, 0, 60.0f * i + random.Float(-20, 20)) * Vec3(0.8f, 0, -0.4f) * Vec3(1, 0.62f, 1);
      tree += shade(Sphere(bough.w * random.Float(0.38f, 0.52f), 10, 6)).At(Vec3(bough) + outward * bough.w);
    }
  }
  return tree;
}

void AddTree(Node& group, ClipPair clips) {
  Node& tree = group.AddChild("tree", kTreeFoot).SetLocalScale(kTreeScale);
  // The sway turns a child of the node that the clips grow, so neither overwrites the other. The
  // sine has the same period of 3 seconds as the repeat, so it loops without a jump. The angle
  // stays between -3.8 and -0.2 degrees, which keeps the tree leaning downwind.
  Repeat(AddPart(tree, "swaying", {}, BlossomTree().ToMesh()), 3).Turn("", [](float t) {
    return Vec3(0, 0, -2 + 1.8f * std::sin(t * kTau / 3));
  });
  clips.show.Grow("tree", {{0, 0}, {clips.show.length, 1, Ease::Back}});
  clips.hide.Grow("tree", {{0, 1}, {clips.hide.length, 0, Ease::In}});
}

// Returns the petals, with the flowers and the gusts as children below them. None of the three
// plays on being enabled.
ParticleSystem& AddBlossoms(Node& group) {
  const Shape petal = Polygon(HeartOutline(1, 10)).Scaled(0.7f, 1, 1).TwoSided();
  ParticleStyle drift{.material = LuminousMaterial(),
                      .mesh = petal.ToMesh(),
                      .rate = 190,
                      .box = {24, 22, 62},
                      // The last of them are gone when the effect ends.
                      .life = {2.8f, 3.4f},
                      .speed = {0.5f, 2},
                      .velocity = {13, -2.6f, -1.5f},
                      .sway = 1.3f,
                      .size = {0.35f, 0.7f},
                      .sizeOverLife = {0, 1, 1, 1, 1, 1, 1, 0},
                      .spin = {150, 380},
                      .colors = {kPaleBlossom, palette::kBlossom, kDeepBlossom, kWhite}};
  // The box lies upwind. At a speed of 13 along x and a mean life of 3.1 seconds, the wind carries
  // a petal about 40 across the island.
  ParticleSystem& petals = AddParticles(group, "petals", {-22, 13, -8}, drift);
  // A rate of 190 and a mean life of 3.1 seconds keep about 589 petals in the air, so the cap
  // leaves a little room above that.
  petals.maxParticles = 620;

  // The flowers keep the box, the life and the wind of the petals, but they are sprites instead of
  // meshes, fewer and larger.
  drift.material = SpriteMaterial("effects/blossom");
  drift.mesh = nullptr;
  drift.rate = 16;
  drift.size = {0.9f, 1.5f};
  drift.spin = {-140, -60};
  drift.colors = {kWhite};
  AddParticles(petals.GetNode(), "flowers", {}, drift).playOnEnable = false;

  // At 2.4 times the wind the streaks cover about 44 in their 1.4 seconds, much the same stretch
  // as the petals.
  AddParticles(petals.GetNode(), "gusts", {},
               {.material = SpriteMaterial("effects/streak"),
                .facing = Facing::Velocity,
                .stretch = 45,
                .rate = 14,
                .box = drift.box,
                .life = 1.4f,
                .velocity = drift.velocity * 2.4f,
                .size = {0.15f, 0.28f},
                .alphaOverLife = {0, 0.6f, 0.6f, 0}})
      .playOnEnable = false;
  petals.playOnEnable = false;
  return petals;
}

}  // namespace

WindLightEffectCtrl& BuildBlossomWind(Node& parent, const Weather& weather) {
  Node& node = AddHidden(parent, "WindLightEffect");
  WindLightEffectCtrl& dusk = node.Add<WindLightEffectCtrl>();
  dusk.bgCloudAnim = weather.clouds;
  dusk.bgSkyAnim = weather.sky;

  dusk.moonObj = &AddHidden(node, "moonrise");
  AddMoon(*dusk.moonObj);
  dusk.moonAnim = &dusk.moonObj->Add<Animation>();
  // The slide offset is the moon's own height, so it rises from y = 0 up to its place.
  ClipPair(*dusk.moonAnim, "WindEffectMoon").FadeRenderers().Slide("moon", {0, -kMoon.y, 0});

  dusk.lightRayObj = &AddHidden(node, "shafts");
  AddShafts(*dusk.lightRayObj);
  dusk.lightRayAnim = &dusk.lightRayObj->Add<Animation>();
  ClipPair(*dusk.lightRayAnim, "WindEffectLR").FadeRenderers();

  dusk.treeObj = &AddHidden(node, "greatTree");
  dusk.treeAnim = &dusk.treeObj->Add<Animation>();
  // The tree grows and shrinks instead of fading, so its clips are made in AddTree, where the node
  // they scale is named.
  AddTree(*dusk.treeObj, {*dusk.treeAnim, "WindEffectTree"});

  dusk.blossomObj = &AddHidden(node, "blossoms");
  dusk.blossomParticle = &AddBlossoms(*dusk.blossomObj);
  return dusk;
}

}  // namespace pluvenna
