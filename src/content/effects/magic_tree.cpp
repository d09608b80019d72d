/*
 * Builds the magic tree's two appearances and joins them. The birth show hangs under a hidden node
 * with the controller: the tree model, sparkles, rays, glow and the seed's burst, each handed over
 * as a pointer so that the controller can play it. The resting tree stands on a knoll outside that
 * node, so it does not depend on the node being active, and Understudy ties the two together.
 * Clips address nodes by name, so the names given while building have to match those in the
 * tracks.
 */
#include "content/effects/magic_tree.h"

#include "content/effects/effect_kit.h"
#include "content/effects/magic_tree_model.h"
#include "content/effects/weather.h"
#include "content/island/map.h"
#include "content/kit/kit.h"
#include "content/kit/understudy.h"
#include "engine/animation/animation.h"
#include "engine/graphics/contact_shadow.h"
#include "world/effects/rainbow_tree_ctrl.h"

namespace pluvenna {
namespace {

using namespace effects;

// The birth shot is aimed at the controller's node. Standing it behind the trunk raises the shot, so that
// the whole crown is in it.
constexpr Vec3 kAimOffset{0, 0, 3};

// From the foot of the trunk: the middle of the newborn, and where its seed first hangs.
constexpr Vec3 kCradle{0, 0.42f, -0.96f};
constexpr float kSeedDrop = 1.85f;

// Follows the controller's own times, so the seed is ripe when the birth is due. It has to stay
// longer than the 3.2 seconds at which the seed lands, or the closing keys in WriteRipening would
// be out of order.
constexpr float kRipenSeconds = RainbowTreeCtrl::kBirthTime - RainbowTreeCtrl::kBurstTime;
constexpr float kRayTurnSeconds = 40;

Animation& BuildRays(Node& foot) {
  Node& rays = foot.AddChild("rays");
  Node& sunburst = AddCard(rays, "sunburst", kMagicCrownCenter + Vec3(0, -0.7f, 2), 8.5f,
                           SpriteMaterial("rays", Laid::AsLight), kMagicLight.WithAlpha(0.2f));
  // A full circle in the length of the clip, 9 degrees a second, so the loop closes without a
  // jump.
  Repeat(sunburst, kRayTurnSeconds).Turn("", [](float t) { return Vec3(0, 0, -360 * t / kRayTurnSeconds); });
  // Sits on the parent because the sunburst's own animation is taken by its endless turn. Fading
  // and turning can then run at the same time.
  Animation& animation = rays.Add<Animation>();
  ClipPair(animation, "LightRay").FadeRenderers();
  return animation;
}

Animation& BuildGlow(Node& foot) {
  Node& light = foot.AddChild("light");
  // The small heights keep the flat squares off the ground and apart from each other, the circle
  // just above the pool.
  AddDecal(light, "pool", {0, 0.03f, -0.3f}, 4.6f, SpriteMaterial("glow", Laid::AsLight),
           kMagicLight.WithAlpha(0.45f));
  AddDecal(light, "circle", {0, 0.04f, -0.3f}, 3.3f, SpriteMaterial("effects/ripple", Laid::AsLight),
           kMagicLight.WithAlpha(0.5f));
  Animation& animation = light.Add<Animation>();
  ClipPair(animation, "Light").FadeRenderers();
  return animation;
}

ParticleSystem& BuildSparkles(Node& foot) {
  // Rising while orbiting draws the spiral. The longest-lived sparkle climbs about 5.2 from
  // `velocity` and `acceleration`, and even at 120 degrees a second it does not quite complete a
  // turn.
  ParticleSystem& spiral = AddParticles(foot, "sparkles", {0, 0.1f, 0},
                                        {.material = SpriteMaterial("sparkle"),
                                         .rate = 20,
                                         .radius = {0.7f, 1.5f},
                                         .outward = {1, 0, 1},
                                         .life = {2, 2.9f},
                                         .speed = {0.2f, 0.5f},
                                         .velocity = {0, 1.2f, 0},
                                         .acceleration = {0, 0.4f, 0},
                                         .orbit = {70, 120},
                                         .size = {0.16f, 0.34f},
                                         .sizeOverLife = {0, 1, 0.45f, 1, 0.45f, 0.9f, 0},
                                         .colors = {kWhite, kMagicLight, palette::kYellow}});
  static const MeshPtr petal = Polygon(LeafOutline(0.7f, 1, 3)).TwoSided().ToMesh();
  // Hung under the spiral's node, so the petals can be active only along with it. They start about
  // 3 above the foot and sink 2.3 to 2.8 in their life, so they vanish near the ground.
  AddParticles(spiral.GetNode(), "petals", {0, 2.9f, -0.4f},
               {.material = LuminousMaterial(),
                .mesh = petal,
                .delay = 3,
                .rate = 7,
                .box = {4.2f, 0.6f, 1.6f},
                .life = {2.4f, 2.9f},
                .velocity = {0, -0.95f, 0},
                .sway = 0.3f,
                .size = {0.13f, 0.19f},
                .sizeOverLife = {0, 1, 1, 1, 1, 1, 0},
                .spin = {120, 260},
                .colors = Rainbow()});
  return spiral;
}

// A drop of light, shaped like the slime that it will become.
Shape Seed() {
  // Pairs of radius and height from the bottom to the tip. Both ends have radius 0, which closes
  // the shape, and the origin lies inside it, so the squash and stretch work about its middle.
  const std::vector<Vec2> profile{{0, -0.4f},    {0.3f, -0.32f}, {0.42f, -0.06f},
                                  {0.3f, 0.24f}, {0.1f, 0.44f},  {0, 0.58f}};
  return Lathe(Spline2D(profile, 3), 18).Gradient(Color::Hex(0xFF7FA6), Color::Hex(0xFFE9A0));
}

// The seed swells three times under the crown, lets go, floats to the ground, and rocks ever harder.
void WriteRipening(Clip& show) {
  // The tracks below share these two moments: the fall runs between them, the stretch is centred
  // on the first, and the squash follows the second. Changing them moves the whole fall together.
  constexpr float kLetsGo = 1.9f, kLands = 3.2f;
  // The first two tracks undo what the hide clip leaves behind, so the show can be played again.
  // Moves and growth act on "seed" and carry the light along, while stretch, squash and rocking
  // act on "drop" alone, so the aura and rays are not distorted. The rocking widens from 0 at
  // landing to 15 degrees at the end, and the rays' angle grows with the square of time: 18
  // degrees after one second, 72 after two.
  show.Show("seed", {{0, true}})
      .Show("pop", {{0, false}})
      .Grow("seed", {{0, 0},
                     {0.45f, 0.4f, Ease::Back},
                     {0.55f, 0.4f},
                     {1.0f, 0.62f, Ease::Back},
                     {1.1f, 0.62f},
                     {1.55f, 0.85f, Ease::Back},
                     {kLands, 0.95f},
                     {kRipenSeconds, 1.2f, Ease::In}})
      .Move("seed", {{kLetsGo, {0, kSeedDrop, 0}}, {kLands, {0, 0, 0}}})
      .Scale("drop", {{kLetsGo - 0.3f, {1, 1, 1}},
                      {kLetsGo + 0.4f, {0.86f, 1.25f, 0.86f}},
                      {kLands - 0.1f, {1, 1, 1}},
                      {kLands + 0.08f, {1.22f, 0.76f, 1.22f}},
                      {kLands + 0.8f, {1, 1, 1}, Ease::Elastic}})
      .Turn("drop",
            [](float t) { return Vec3(0, 0, 15 * InverseLerp(kLands, kRipenSeconds, t) * std::sin(t * 24)); })
      .Grow("aura", [](float t) { return 1 + 0.12f * std::sin(t * 9); })
      .Grow("shine", {{kLetsGo, 0}, {kLands, 0.6f}, {kRipenSeconds, 1, Ease::In}})
      .Turn("shine", [](float t) { return Vec3(0, 0, 18 * t * t); });
}

Animation& BuildBurst(Node& foot) {
  Node& burst = AddHidden(foot, "burst").SetLocalPosition(kCradle);
  Node& seed = burst.AddChild("seed");
  // Painted over the glare around it, which would otherwise bleach it.
  AddPart(seed, "drop", {}, Seed().ToMesh(),
          MakeMaterial({.shader = "luminous", .blend = Blend::Alpha, .order = kPaintOrder}));
  AddCard(seed, "aura", {}, 2, SpriteMaterial("glow", Laid::AsGlare), kMagicLight.WithAlpha(0.3f));
  AddCard(seed, "shine", {0, 0, 0.1f}, 3, SpriteMaterial("rays", Laid::AsGlare),
          kMagicLight.WithAlpha(0.35f));
  AddParticles(seed, "gathering", {}, Gathering(1.4f, kRipenSeconds));
  // Has no delay, since the hide clip activates "pop" at the very moment it should go off.
  AddCelebration(burst.AddChild("pop", {0, 0.2f, -0.3f}), 1.7f);

  Animation& animation = burst.Add<Animation>();
  WriteRipening(animation.Add("CreateEffectShow", kRipenSeconds));
  // Swaps the seed for the pop at its first instant. The clip's short length does not limit the
  // celebration, which runs on its own emitters.
  animation.Add("CreateEffectHide", 0.1f).Show("seed", {{0, false}}).Show("pop", {{0, true}});
  return animation;
}

// What stands on the knoll between births.
Node& BuildRest(Node& root) {
  // Returns the tree and not the knoll, so the glints go with the tree to Understudy while the
  // shade stays outside that pairing.
  Node& knoll = root.AddChild("Knoll", map::kTreeBase);
  knoll.AddChild("shade", {0, 0.03f, -0.2f}).Add<ContactShadow>(0.85f).strength = 0.22f;
  Node& tree = BuildRestingTree(knoll);
  AddParticles(tree, "glints", kMagicCrownCenter + Vec3(0, 0, -1.6f),
               {.material = SpriteMaterial("sparkle"),
                .rate = 3,
                .box = {3, 2.2f, 0.2f},
                .life = {1, 1.5f},
                .velocity = {0, 0.15f, 0},
                .size = {0.25f, 0.45f},
                .sizeOverLife = {0, 1, 0.5f, 0},
                .colors = {kWhite, kMagicLight}});
  return tree;
}

}  // namespace

RainbowTreeCtrl& BuildMagicTree(Node& root, Animation& globalLight) {
  Node& node = AddHidden(root, "RainbowTree").SetLocalPosition(map::kTreeBase + kAimOffset);
  // Cancels kAimOffset, so the parts under the foot stand exactly at map::kTreeBase, where the
  // knoll is too. Changing the offset moves the aim of the shot and leaves the tree in place.
  Node& foot = node.AddChild("foot", -kAimOffset);

  RainbowTreeCtrl& tree = node.Add<RainbowTreeCtrl>();
  tree.anim = &BuildMagicTreeModel(foot);
  tree.particle = &BuildSparkles(foot);
  tree.rayAnim = &BuildRays(foot);
  tree.lightAnim = &BuildGlow(foot);
  tree.createEffectAnim = &BuildBurst(foot);
  tree.globalLightAnim = &globalLight;
  Understudy(node, BuildRest(root));
  return tree;
}

}  // namespace pluvenna
