/*
 * Builds the heart rain under one hidden node: a group of clouds, a group of rain and a group of
 * hearts, each hidden in its own right. The controller gets pointers to the groups and to the
 * shared weather animations, and activating the outer node alone shows none of the groups. Drops
 * and hearts start at kCloudBase and take their speed from that height and their fall time, so
 * they reach height 0 just as their life ends.
 */
#include <fmt/format.h>

#include "content/effects/effect_kit.h"
#include "content/effects/spectacles.h"
#include "content/island/map.h"
#include "content/kit/kit.h"
#include "world/effects/rain_effect_ctrl.h"

namespace pluvenna {
namespace {

using namespace effects;

constexpr float kCloudBase = 21;
// The shower reaches from just ahead of the camera to the far side of the island.
constexpr Vec3 kShowerCenter{0, kCloudBase, -12};
// Has no height, so that falls start level and the speeds derived from kCloudBase hold.
constexpr Vec3 kShowerArea{44, 0, 60};

struct Cloud {
  Vec3 position;
  float size;
};

// The far clouds are large and low, the near ones small and high. The sign of x also picks the
// side from which a cloud slides in.
constexpr std::array<Cloud, 8> kClouds{{
    {{-26, 22, 30}, 5.4f},
    {{-3, 23, 34}, 5.8f},
    {{22, 22, 28}, 5.6f},
    {{-15, 24.5f, 10}, 4.8f},
    {{11, 25, 12}, 5.0f},
    {{-2, 26.5f, -4}, 4.0f},
    {{18, 26, -6}, 3.8f},
    {{-19, 27, -7}, 3.6f},
}};

// A row of billows, about five long, with a flat dark underside.
Shape Billows(int seed) {
  // A fixed seed gives the same cloud on each run.
  Random random(seed);
  Shape cloud;
  for (const float x : {-1.9f, -1.05f, 0.0f, 1.0f, 1.85f}) {
    // Billows shrink towards the ends: about 1.1 in radius in the middle, but 0.64 at x = -1.9,
    // before the random part.
    const float radius = 1.1f - 0.24f * std::abs(x) + random.Float(-0.08f, 0.1f);
    cloud += Sphere(radius, 14, 8).At(x, radius * 0.45f, random.Float(-0.4f, 0.4f));
  }
  // Squeezes the part below 0 harder than the part above. For a radius of 1 the bottom moves from
  // -0.55 to about -0.30 and the top from 1.45 to about 1.23.
  return cloud.Warped([](Vec3 p) { return Vec3(p.x, p.y < 0 ? p.y * 0.55f : p.y * 0.85f, p.z); })
      .Gradient(Color::Hex(0x62648F), Color::Hex(0xB9BADB));
}

void AddClouds(Node& group, ClipPair clips) {
  const std::array<MeshPtr, 3> shapes{Billows(1).ToMesh(), Billows(2).ToMesh(), Billows(3).ToMesh()};
  for (std::size_t i = 0; i < kClouds.size(); ++i) {
    // The clips find a cloud by this name, so node and tracks have to use the same one.
    const std::string name = fmt::format("cloud{}", i);
    const auto [position, size] = kClouds[i];
    Node& cloud = group.AddChild(name, position).SetLocalScale(size);
    const float phase = 1.9f * i;
    // The drift sits on an inner node because the show and hide clips move the outer one. Its
    // waves last 5 seconds like the clip, so the loop has no seam, and the phase keeps the clouds
    // from bobbing together.
    Repeat(AddPart(cloud, "billows", {}, shapes[i % shapes.size()]), 5).Move("", [phase](float t) {
      return Vec3(0.12f * std::sin(t * kTau / 5 + phase), 0.05f * std::cos(t * kTau / 5 + phase), 0);
    });

    // Only the sign of x counts: a cloud at -3 slides by -40 and one at 11 by 40.
    clips.Slide(name, {std::copysign(40.0f, position.x), 3, 0});
    clips.show.Grow(name, {{0, 0}, {1, 1, Ease::Out}});
    clips.hide.Grow(name, {{1, 1}, {clips.hide.length, 0}});
  }
}

void AddRain(Node& group) {
  // Sets the drops' life and speed, 26.25 down per second, and the delay of the ripples, so the
  // first rings open as the first drops land.
  constexpr float kFallSeconds = 0.8f;
  ParticleSystem& drops = AddParticles(group, "drops", kShowerCenter,
                                       {.material = SpriteMaterial("effects/streak"),
                                        .facing = Facing::Velocity,
                                        .stretch = 18,
                                        .rate = 700,
                                        .box = kShowerArea,
                                        .life = kFallSeconds,
                                        .velocity = {-3, -kCloudBase / kFallSeconds, 0},
                                        .size = {0.09f, 0.15f},
                                        .colors = {Color::Hex(0xE2F2FF, 0.8f), Color::Hex(0xBFE0FF, 0.6f)},
                                        .alphaOverLife = {0, 1, 1, 1, 1, 1}});
  // 700 drops a second living 0.8 seconds make about 560 at once. A higher rate or a longer fall
  // needs a higher limit.
  drops.maxParticles = 600;

  AddParticles(group, "ripples", {0, map::kSeaLevel + 0.1f, -12},
               {.material = SpriteMaterial("effects/ripple"),
                .facing = Facing::Up,
                .delay = kFallSeconds,
                .rate = 130,
                .box = {42, 0, 54},
                .life = 0.7f,
                .size = {1, 1.8f},
                .sizeOverLife = {0.1f, 0.7f, 1},
                .alphaOverLife = {0.8f, 0.6f, 0}});
}

void AddHearts(Node& group) {
  // Slower than the rain: about 9.1 down per second, with some 115 hearts in the air at once.
  constexpr float kFallSeconds = 2.3f;
  AddParticles(group, "hearts", kShowerCenter,
               {.material = SpriteMaterial("heart"),
                .rate = 50,
                .box = kShowerArea * 0.75f,
                .life = kFallSeconds,
                .velocity = {-0.8f, -kCloudBase / kFallSeconds, 0},
                .sway = 0.7f,
                .size = {0.9f, 1.7f},
                .sizeOverLife = {0, 1, 1, 1, 1, 1, 1, 1, 1.15f, 0},
                .angle = {-25, 25},
                .spin = {-20, 20},
                .colors = {kWhite, kWhite, Color::Hex(0xFFE0F4)}});
}

}  // namespace

RainEffectCtrl& BuildHeartRain(Node& parent, const Weather& weather) {
  Node& node = AddHidden(parent, "RainEffect");
  RainEffectCtrl& rain = node.Add<RainEffectCtrl>();
  rain.bgCloudAnim = weather.clouds;
  rain.bgSkyAnim = weather.sky;
  rain.lightAnim = weather.light;

  rain.cloudGroup = &AddHidden(node, "clouds");
  rain.cloudAnim = &rain.cloudGroup->Add<Animation>();
  // The clips belong to the group's own animation, as their tracks name the group's children.
  AddClouds(*rain.cloudGroup, {*rain.cloudAnim, "RainEffectCloud"});

  rain.rainGroup = &AddHidden(node, "rain");
  AddRain(*rain.rainGroup);
  rain.heartGroup = &AddHidden(node, "hearts");
  AddHearts(*rain.heartGroup);
  return rain;
}

}  // namespace pluvenna
