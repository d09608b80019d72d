#include "content/island/offshore.h"

#include <fmt/format.h>

#include <cmath>

#include "content/island/island_meshes.h"
#include "content/island/map.h"
#include "content/island/scenery/buildings.h"
#include "content/island/scenery/marks.h"
#include "content/island/scenery/stones.h"
#include "content/island/scenery/trees.h"
#include "content/island/scenery/woodwork.h"
#include "content/island/sea.h"
#include "content/island/terrain/landforms.h"
#include "engine/animation/animation.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "world/water_property_block_setter.h"

namespace pluvenna {
namespace {

constexpr Vec2 kBuoy{8.6f, -26.9f};

struct Waterscape {
  void AddIslet(Vec2 centre, float radius, float height, const Soil& soil, const Shape& landmark) {
    // Made small and enlarged, since a far islet needs few corners.
    constexpr float kEnlargement = 2;
    Outline coast = Outline::Natural(Outline::Circle(centre, radius / kEnlargement, 6).corners);
    for (Vec2& corner : coast.corners) corner = centre + (corner - centre) * kEnlargement;
    solid += Cliff(coast, height, map::kSeaLevel, soil) + Plateau(coast, height).Painted(soil.top);
    solid += landmark.At(Lifted(centre, height));
    water += Shallows(coast.Grown(0.2f));
  }

  void AddRocks(Vec2 at, float radius, Dice& dice) {
    const Shape big = Rock(radius, dice);
    solid += (big + Rock(radius * 0.55f, dice).At(radius * 1.2f, 0, -radius * 0.4f))
                 .At(Lifted(at, map::kSeaLevel));
    water += Ripples(at + Vec2(radius * 0.3f, 0), radius * 1.15f);
  }

  Shape solid, water;
};

Waterscape Islets() {
  Dice dice(7);
  Waterscape scape;
  scape.AddIslet({-20, 47}, 3.2f, 0.7f, soil::kAlpine,
                 Lighthouse().Scaled(1.15f) + Pine(2.2f, foliage::kFir, dice).At(1.9f, 0, 0.6f));
  scape.AddIslet({25, 50}, 2.8f, 0, soil::kMeadow,
                 Palm(3.4f, -14, dice) + Bush(0.7f, foliage::kGreen, dice).At(1.2f, 0, 0));
  // Low enough to be buried by the land that will rise over them.
  for (Vec2 at : {Vec2{-9.4f, -6.6f}, {-3.6f, -15.8f}, {3.8f, -21.6f}, {15, -3.8f}, {-8, -18.4f}})
    scape.AddRocks(at, 0.4f, dice);
  scape.AddRocks({-5.6f, -33.4f}, 0.5f, dice);
  scape.water += Ripples(kBuoy, 0.35f);
  scape.AddRocks({-17.5f, -9}, 0.7f, dice);
  scape.AddRocks({17, 8.6f}, 0.7f, dice);
  scape.AddRocks({17.5f, -19}, 0.6f, dice);
  return scape;
}

// Flies towards +z. The wings are apart from the body, so that they can beat.
Shape GullBody() {
  return Glowing(Sphere(0.09f, 6, 3).Scaled(1, 1, 2.8f) +
                     Cone(0.04f, 0.14f, 4).TurnedX(90).At(0, 0, 0.22f).Painted(palette::kOrange),
                 0.6f);
}

Shape GullWing() {
  const Shape wing = Sheet(2, 1, [](float u, float v) {
    return Vec3(u * 0.6f, 0.14f * std::sin(u * 2.6f), (v - 0.5f) * 0.26f * (1 - u * u) - u * u * 0.12f);
  });
  return Glowing(wing.Gradient(kWhite, Color::Hex(0xDDE4F2), kRight).TwoSided(), 0.7f);
}

// Dark shapes just under the surface, swimming towards +z.
Shape School(Dice& dice) {
  const Shape half =
      Polygon({{0, 0.26f}, {0.07f, 0.17f}, {0.08f, 0.05f}, {0.015f, -0.14f}, {0.09f, -0.27f}, {0, -0.22f}});
  Shape fish = half.Paired().TurnedX(90).Painted(Color::Hex(0x3FA9CE));
  for (Vertex& vertex : fish.vertices) vertex.uv.x = vertex.position.z < -0.2f ? 0.04f : 0;
  Shape school;
  for (int i = 0; i < 6; ++i)
    school +=
        fish.Scaled(dice.Between(0.8f, 1.2f)).At(i % 3 * 0.42f + dice.Between(-0.5f, -0.3f), 0, -0.4f * i);
  return school;
}

// Swims towards +z.
Shape Dolphin() {
  constexpr Color kBack = Color::Hex(0x8FB2EC), kBelly = Color::Hex(0xF2F8FF);
  const Shape body = Lathe({{0, -0.75f}, {0.07f, -0.62f}, {0.2f, -0.2f}, {0.25f, 0.2f}, {0.19f, 0.48f}, {0.08f, 0.6f}, {0.06f, 0.74f}, {0, 0.78f}}, 8)
                         .TurnedX(90).Painted([&](Vec3, Vec3 normal) { return Lerp(kBelly, kBack, normal.y * 1.5f + 1); });
  const Shape fin = Polygon({{0, 0.14f}, {0.24f, -0.03f}, {0.32f, -0.2f}, {0, -0.12f}}).TurnedX(90).TwoSided().Painted(kBack);
  const Shape fins = fin.TurnedZ(90).At(0, 0.16f, 0) + (fin.TurnedZ(-35).At(0.15f, -0.08f, 0.22f) + fin.At(0, 0, -0.7f)).Paired();
  const Shape eyes = Sphere(0.035f, 5, 3).Painted(palette::kCocoa).At(0.165f, 0.06f, 0.45f).Paired();
  return Glowing(body + fins + eyes, 0.3f).Warped([](Vec3 at) { return at - kUp * (0.28f * at.z * at.z); });
}

Node& AddMover(Node& parent, std::string name, const Shape& shape, Vec3 position = {}) {
  Node& node = parent.AddChild(std::move(name), position);
  // Skins that share a material are drawn together, however they move.
  node.Add<SkinnedMeshRenderer>(shape.ToMesh(), SceneryMaterial());
  return node;
}

// A node that turns for ever, and carries whatever is on its -x side forwards.
Clip& Circling(Node& pivot, float seconds) {
  auto& animation = pivot.Add<Animation>();
  animation.autoPlay = "Circle";
  return animation.Add("Circle", seconds).Loop().Turn("", [seconds](float t) {
    return Vec3(0, 360 * t / seconds, 0);
  });
}

void BuildGulls(Node& parent) {
  constexpr float kLap = 44, kBeatsPerLap = 60, kGlidesPerLap = 7;
  Node& flock = parent.AddChild("Gulls", {1, 7.5f, -5});
  Clip& clip = Circling(flock, kLap);
  for (int i = 0; i < 3; ++i) {
    Node& gull = AddMover(flock, "Gull", GullBody(), {-11 + i * 0.9f, i * 0.4f, i % 2 * 1.4f - i * 0.6f});
    for (float side : {-1.0f, 1.0f}) {
      const std::string name = fmt::format("Wing{}{}", i, side < 0 ? 'L' : 'R');
      AddMover(gull, name, GullWing().Scaled(side, 1, 1));
      clip.Turn(name, [=](float t) {
        const float lap = kTau * t / kLap,
                    effort = SmoothStep(-0.3f, 0.4f, std::sin(lap * kGlidesPerLap + i));
        return Vec3(0, 0, side * (8 + 30 * effort * std::sin(lap * kBeatsPerLap + i * 2)));
      });
    }
  }
}

void BuildDolphins(Node& parent) {
  constexpr float kLap = 21, kLeapsPerLap = 4, kRadius = 3.6f;
  Node& pod = parent.AddChild("Dolphins", {1.5f, map::kSeaLevel, -33});
  Clip& clip = Circling(pod, kLap);
  for (int i = 0; i < 2; ++i) {
    const std::string name = fmt::format("Dolphin{}", i);
    AddMover(pod, name, Dolphin().Scaled(1 - 0.3f * i), {-kRadius - 0.7f * i, 0, -0.8f * i});
    // Only the crest of each wave of this motion is above the water.
    const auto phase = [=](float t) { return kTau * kLeapsPerLap * t / kLap - 0.4f * i; };
    clip.Move(name, [=](float t) { return kUp * (3.4f * std::sin(phase(t)) - 2.6f); });
    clip.Turn(name, [=](float t) { return kRight * (-75 * std::cos(phase(t))); });
  }
}

void BuildBuoy(Node& parent) {
  constexpr float kBob = 4;
  auto& animation = AddMover(parent, "Buoy", Buoy(), Lifted(kBuoy, map::kSeaLevel)).Add<Animation>();
  animation.autoPlay = "Bob";
  animation.Add("Bob", kBob).Loop().Turn("", [](float t) { return Vec3(4 * std::cos(kTau * t / kBob), 0, 8 * std::sin(kTau * t / kBob)); });
}

void BuildSeaLife(Node& parent) {
  Dice dice(11);
  for (Vec3 round : {Vec3{11.5f, -19.5f, 2.4f}, {-6.5f, -26, 2.6f}}) {
    Node& pivot = parent.AddChild("Fish", Lifted(Vec2(round), map::kSeaLevel + 0.03f));
    AddMover(pivot, "School", School(dice), -kRight * round.z);
    Circling(pivot, round.z * 11);
  }
  Node& course = parent.AddChild("Sailing", {4, map::kSeaLevel, 62});
  course.SetLocalRotation(Euler(0, -120, 0));
  AddMover(course, "Boat", SailingBoat(palette::kCoral).Scaled(1.5f).TurnedY(-90), {-14, 0, 0});
  Circling(course, 240).Turn("Boat", [](float t) { return Vec3(0, 0, 4 * std::sin(t * kTau / 4)); });
}

}  // namespace

void BuildOffshore(Node& parent, WaterPropertyBlockSetter& water) {
  static const Waterscape islets = Islets();
  static const MeshPtr solid = WithoutUnseenFaces(islets.solid).ToMesh(), shallows = islets.water.ToMesh();
  Node& offshore = parent.AddChild("Offshore");
  offshore.Add<MeshRenderer>(solid, SceneryMaterial());
  water.waterRenderers.push_back(&offshore.AddChild("Shallows").Add<MeshRenderer>(shallows, WaterMaterial()));
  BuildGulls(offshore);
  BuildDolphins(offshore);
  BuildBuoy(offshore);
  BuildSeaLife(offshore);
}

}  // namespace pluvenna
