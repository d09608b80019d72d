/*
 * Each builder turns a node into a timed effect by adding a controller component and child
 * emitters described by ParticleStyle values. The ride and creation bursts run on one clock: some
 * emitters fill the wait until kRevealTime, and the delayed ones go off at that moment. The parts
 * stay in step only through delays, durations and clip lengths derived from that constant, so a
 * change to one of them has to respect the others. Dust serves twice, as the working cloud and,
 * altered, as the puff thrown aside at the reveal.
 */
#include "content/effects/bursts.h"

#include "content/effects/effect_kit.h"
#include "content/kit/kit.h"
#include "engine/animation/animation.h"
#include "world/effects/pooled_effects.h"

namespace pluvenna {
namespace {

using namespace effects;

// When a bought ride begins to grow.
constexpr float kRevealTime = 5.5f;
// One full stroke of a mallet. The offcuts wait as long before they start, so none fly before the
// right mallet's first blow at 0.375 seconds.
constexpr float kBlowSeconds = 0.5f;
// Has to outlast the particles: a ring born at the end of the 0.3 second emission lives for 1
// second more, so the last is gone by 1.3.
constexpr float kWaveSeconds = 1.4f;

const MeshPtr& DustPuff() {
  static const MeshPtr puff = Sphere(0.5f, 12, 7).Gradient(Color::Hex(0xF2DCC8), kWhite).ToMesh();
  return puff;
}

// One unit long, so that a particle's size is the length of its plank.
const MeshPtr& Plank() {
  static const MeshPtr plank = Box({1, 0.22f, 0.08f}).ToMesh();
  return plank;
}

// A toy mallet whose grip is at the origin.
const MeshPtr& Mallet() {
  static const MeshPtr mallet = [] {
    const Shape cap = Lathe({{0.2f, 0.14f}, {0.27f, 0.18f}, {0.27f, 0.34f}, {0.22f, 0.39f}, {0, 0.39f}}, 14);
    const Shape head = cap.Painted(palette::kCoral).TurnedZ(90).Paired() +
                       Cylinder(0.21f, 0.3f, 14).Painted(palette::kYellow).At(0, -0.15f, 0).TurnedZ(90);
    // The head sits one unit above the grip, so turning the node about its origin swings the head
    // through an arc.
    return (Capsule(0.06f, 1.05f).Painted(palette::kWood) + head.At(0, 1, 0)).ToMesh();
  }();
  return mallet;
}

// Emission ends at 5.25 seconds, but puffs live for up to 0.85, so the cloud still hangs there at
// the reveal and thins out after it.
ParticleStyle Dust() {
  return {.material = LuminousMaterial(),
          .mesh = DustPuff(),
          .burst = 5,
          .rate = 24,
          .duration = kRevealTime - 0.25f,
          .box = {1.1f, 0.4f, 0.7f},
          .radius = 0.25f,
          .life = {0.6f, 0.85f},
          .speed = {0.3f, 0.7f},
          .velocity = {0, 0.55f, 0},
          .size = {0.6f, 1.05f},
          .sizeOverLife = {0.15f, 0.85f, 1, 0.9f, 0.6f, 0},
          .colors = {kWhite, palette::kCream}};
}

// Tossed out of the dust for as long as the work lasts.
ParticleStyle Offcuts(const MaterialPtr& material, MeshPtr mesh, float size, std::vector<Color> colors) {
  // Sideways speed comes from `outward` and the toss from `velocity`: 4.6 up against a pull of 8
  // peaks after 0.575 seconds, about 1.3 up. A life of 1.1 ends just before the piece is back at
  // its starting height.
  return {.material = material,
          .mesh = std::move(mesh),
          .delay = kBlowSeconds,
          .rate = 5,
          .duration = kRevealTime - 1.2f,
          .radius = 0.35f,
          .outward = {1, 0, 0.3f},
          .life = 1.1f,
          .speed = {0.4f, 1.1f},
          .velocity = {0, 4.6f, 0},
          .acceleration = {0, -8, 0},
          .size = {0.7f * size, size},
          .sizeOverLife = {0.6f, 1, 1, 1, 0},
          .spin = {-420, 420},
          .colors = std::move(colors)};
}

// 0 when a mallet is raised and 1 when it strikes: a slow lift and a quick blow.
float Swing(float blows) {
  constexpr float kLiftShare = 0.7f;
  // Floor keeps the phase in 0 to 1 for negative input too. The left mallet starts at -0.25, which
  // gives 0.75, already inside the blow.
  const float phase = blows - std::floor(blows);
  // Falls from 1 to 0 over the lift and climbs back to 1 over the blow, so the value does not jump
  // where the phase wraps.
  return phase < kLiftShare ? 1 - Eased(Ease::Out, phase / kLiftShare)
                            : Eased(Ease::In, InverseLerp(kLiftShare, 1, phase));
}

// `side` is -1 on the left and 1 on the right; the two take turns.
void AddMallet(Node& node, float side) {
  Node& mallet = AddPart(node, "mallet", {1.0f * side, 0.8f, -0.2f}, Mallet());
  Animation& animation = mallet.Add<Animation>();
  // The mallets are gone by 5.3 seconds, just before the reveal. Adding `side / 4` puts the two
  // half a stroke apart, and multiplying the angle by `side` mirrors them, so both strike towards
  // the middle.
  animation.Add("Work", kRevealTime)
      .Grow("", {{0.2f, 0},
                 {0.6f, 0.85f, Ease::Back},
                 {kRevealTime - 0.5f, 0.85f},
                 {kRevealTime - 0.2f, 0, Ease::In}})
      .Turn("",
            [side](float t) { return Vec3(0, 0, side * Lerp(-5, 78, Swing(t / kBlowSeconds + side / 4))); });
  animation.autoPlay = "Work";
}

}  // namespace

void BuildRideBurst(Node& node) {
  node.Add<RidesCreateEffectCtrl>();
  AddParticles(node, "dust", {0, 0.05f, 0}, Dust());
  AddParticles(
      node, "planks", {0, 0.5f, 0},
      Offcuts(LuminousMaterial(), Plank(), 0.55f, {palette::kWood, palette::kCoral, palette::kBlue}));
  AddParticles(node, "stars", {0, 0.5f, 0},
               Offcuts(SpriteMaterial("mark_star"), nullptr, 0.34f, {palette::kYellow}));
  for (const float side : {-1.0f, 1.0f}) AddMallet(node, side);

  // With a rate of 0 only the 16 puffs of the burst appear. They leave fast and the drag soon
  // slows them, which clears the view of the ride.
  ParticleStyle blownAway = Dust();
  blownAway.delay = kRevealTime;
  blownAway.burst = 16;
  blownAway.rate = 0;
  blownAway.outward = {1, 0.1f, 1};
  blownAway.speed = {4, 5.5f};
  blownAway.drag = 3;
  AddParticles(node, "blownAway", {0, -0.1f, 0}, blownAway);
  AddCelebration(node.AddChild("pop", {0, 1.2f, -1}), 1.4f, kRevealTime);
}

// Gathering times its last glints to reach the centre at kRevealTime, the same moment at which the
// celebration goes off, so both calls need the same value.
void BuildCreationBurst(Node& node) {
  node.Add<GargoCreateEffectCtrl>();
  AddParticles(node, "gathering", {}, Gathering(1.6f, kRevealTime));
  AddCelebration(node.AddChild("pop"), 1.6f, kRevealTime);
}

void BuildTouchBurst(Node& node) {
  node.Add<SlimeTouchEffectCtrl>();
  // The effect is placed low and in front of its slime; this is the slime's crown.
  AddParticles(node, "hearts", {0, 1, -0.75f},
               {.material = SpriteMaterial("mark_heart"),
                .burst = 3,
                .rate = 6,
                .duration = 0.7f,
                .radius = 0.25f,
                .outward = {1, 0.2f, 1},
                .life = {0.8f, 1.2f},
                .speed = 0.3f,
                .velocity = {0, 0.7f, 0},
                .sway = 0.1f,
                .size = {0.16f, 0.28f},
                .sizeOverLife = {0, 1, 1, 0.8f, 0},
                .angle = {-20, 20},
                .colors = {palette::kHeart, palette::kBlossom}});
}

void BuildShootingWave(Node& node) {
  node.Add<AutoHideEffect>(kWaveSeconds);
  AddParticles(node, "rings", {0, 0.1f, 0},
               {.material = SpriteMaterial("effects/ripple", Laid::AsLight),
                .facing = Facing::Up,
                .burst = 1,
                .rate = 4,
                .duration = 0.3f,
                .life = 1,
                .size = 4,
                .sizeOverLife = {0.1f, 0.55f, 0.82f, 1},
                .colors = {kMagicLight},
                .alphaOverLife = {1, 0.8f, 0}});
  // Drops rise for 0.45 seconds to about one unit and are back at their starting height after 0.9,
  // the longest life.
  AddParticles(node, "splash", {},
               {.material = SpriteMaterial("sparkle"),
                .burst = 7,
                .outward = {1, 0, 1},
                .life = {0.6f, 0.9f},
                .speed = {0.6f, 1.8f},
                .velocity = {0, 4.5f, 0},
                .acceleration = {0, -10, 0},
                .size = {0.4f, 0.7f},
                .sizeOverLife = {1, 1, 0},
                .colors = {kWhite, kMagicLight, palette::kYellow}});
}

}  // namespace pluvenna
