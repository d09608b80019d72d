/*
 * Builds the animals, the buoy and the boat that move round the island, each as a mesh on a node
 * driven by a looping clip. Circling turns a pivot, and a model set off to its -x side is carried
 * round, facing the way it goes. Clips find the nodes they move by name, so nodes driven
 * separately by one clip need different names. The motions are functions of time that fit a whole
 * number of cycles into the clip, so that the end meets the start without a jump.
 */
#include "content/island/wildlife.h"

#include <fmt/format.h>

#include <cmath>

#include "content/island/island_meshes.h"
#include "content/island/map.h"
#include "content/island/scenery/buildings.h"
#include "content/island/scenery/marks.h"
#include "content/island/scenery/woodwork.h"
#include "content/island/terrain/outline.h"
#include "engine/animation/animation.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/scene/node.h"

namespace pluvenna {
namespace {

// Flies towards +z. The wings are apart from the body, so that they can beat.
Shape GullBody() {
  return Glowing(Sphere(0.09f, 6, 3).Scaled(1, 1, 2.8f) +
                     Cone(0.04f, 0.14f, 4).TurnedX(90).At(0, 0, 0.22f).Painted(palette::kOrange),
                 0.6f);
}

Shape GullWing() {
  // `u` runs from the root to the tip and `v` across the wing. The width falls from 0.26 to
  // nothing while the tip sweeps back by 0.12. The root lies at the origin, so turning the node
  // about z beats the wing from the shoulder.
  const Shape wing = Sheet(2, 1, [](float u, float v) {
    return Vec3(u * 0.6f, 0.14f * std::sin(u * 2.6f), (v - 0.5f) * 0.26f * (1 - u * u) - u * u * 0.12f);
  });
  return Glowing(wing.Gradient(kWhite, Color::Hex(0xDDE4F2), kRight).TwoSided(), 0.7f);
}

// Dark shapes just under the surface, swimming towards +z.
Shape School(Dice& dice) {
  // The right half of a fish, which Paired mirrors.
  const Shape half =
      Polygon({{0, 0.26f}, {0.07f, 0.17f}, {0.08f, 0.05f}, {0.015f, -0.14f}, {0.09f, -0.27f}, {0, -0.22f}});
  Shape fish = half.Paired().TurnedX(90).Painted(Color::Hex(0x3FA9CE));
  // Picks out the tail by its z, so it has to follow the turn that lays the fish flat.
  for (Vertex& vertex : fish.vertices) vertex.uv.x = vertex.position.z < -0.2f ? 0.04f : 0;
  Shape school;
  for (int i = 0; i < 6; ++i) {
    // Three files, 0.42 apart, each fish 0.4 behind the one before. The sideways scatter spans
    // only 0.2, so the files stay apart.
    school +=
        fish.Scaled(dice.Between(0.8f, 1.2f)).At(i % 3 * 0.42f + dice.Between(-0.5f, -0.3f), 0, -0.4f * i);
  }
  return school;
}

// Swims towards +z.
Shape Dolphin() {
  constexpr Color kBack = Color::Hex(0x8FB2EC), kBelly = Color::Hex(0xF2F8FF);
  // The profile runs from tail to nose and is then turned to lie along z. The colour is all belly
  // where the normal's y is -2/3 and reaches the back's blue at 0, so only the underside is pale.
  const Shape body =
      Lathe({{0, -0.75f},
             {0.07f, -0.62f},
             {0.2f, -0.2f},
             {0.25f, 0.2f},
             {0.19f, 0.48f},
             {0.08f, 0.6f},
             {0.06f, 0.74f},
             {0, 0.78f}},
            8)
          .TurnedX(90)
          .Painted([&](Vec3, Vec3 normal) { return Lerp(kBelly, kBack, normal.y * 1.5f + 1); });
  const Shape fin = Polygon({{0, 0.14f}, {0.24f, -0.03f}, {0.32f, -0.2f}, {0, -0.12f}})
                        .TurnedX(90)
                        .TwoSided()
                        .Painted(kBack);
  // One fin serves three times: upright on the back, drooping as a flipper, and flat as the tail.
  // Only the last two are mirrored.
  const Shape fins = fin.TurnedZ(90).At(0, 0.16f, 0) +
                     (fin.TurnedZ(-35).At(0.15f, -0.08f, 0.22f) + fin.At(0, 0, -0.7f)).Paired();
  const Shape eyes = Sphere(0.035f, 5, 3).Painted(palette::kCocoa).At(0.165f, 0.06f, 0.45f).Paired();
  // Bends nose and tail down by about 0.17 and 0.16, for the arch of a leap. It comes last so that
  // fins and eyes follow the body.
  return Glowing(body + fins + eyes, 0.3f).Warped([](Vec3 at) { return at - kUp * (0.28f * at.z * at.z); });
}

// Faces the camera.
Shape Butterfly(Color color) {
  // Paired adds the left wings. The small steps in z keep the flat parts from sharing a plane,
  // with the body nearest the camera.
  const Shape wing = Polygon(EllipseOutline(0.1f, 0.14f, 6)).TurnedZ(-35).At(0.06f, 0.04f, 0) +
                     Polygon(EllipseOutline(0.08f, 0.08f, 5)).At(0.04f, -0.04f, 0.001f);
  return Glowing(wing.Gradient(color, kWhite, {1, 0.3f, 0}).Paired()) +
         Polygon(EllipseOutline(0.025f, 0.12f, 4)).Painted(palette::kCocoa).At(0, 0, -0.01f);
}

Node& AddMover(Node& parent, std::string name, const Shape& shape, Vec3 position = {}) {
  Node& node = parent.AddChild(std::move(name), position);
  // Skins that share a material are drawn together, however they move.
  node.Add<SkinnedMeshRenderer>(shape.ToMesh(), SceneryMaterial());
  return node;
}

// Gives the node an animation that starts by itself; autoPlay must match the name the clip is
// added under. The caller fills the clip with motions.
Clip& Looping(Node& node, float seconds) {
  auto& animation = node.Add<Animation>();
  animation.autoPlay = "Loop";
  return animation.Add("Loop", seconds).Loop();
}

// Turns the node for ever, which carries whatever is on its -x side forwards.
Clip& Circling(Node& pivot, float seconds) {
  // The angle grows evenly, so after 11 of 44 seconds it is 90 degrees, and 360 at the end looks
  // the same as 0.
  return Looping(pivot, seconds).Turn("", [seconds](float t) { return Vec3(0, 360 * t / seconds, 0); });
}

void BuildGulls(Node& parent) {
  constexpr float kLap = 44, kBeatsPerLap = 60, kGlidesPerLap = 7;
  // Behind the island, where they cannot fly through a photo.
  Node& flock = parent.AddChild("Gulls", {-3, 7, 48}).SetLocalScale(1.4f);
  Clip& clip = Circling(flock, kLap);
  for (int i = 0; i < 3; ++i) {
    Node& gull = AddMover(flock, "Gull", GullBody(), {-11 + i * 0.9f, i * 0.4f, i % 2 * 1.4f - i * 0.6f});
    for (float side : {-1.0f, 1.0f}) {
      // One clip on the flock beats all six wings, so each needs its own name.
      const std::string name = fmt::format("Wing{}{}", i, side < 0 ? 'L' : 'R');
      AddMover(gull, name, GullWing().Scaled(side, 1, 1));
      clip.Turn(name, [=](float t) {
        // `effort` is 0 while its sine is below -0.3, and the wings are then held still at 8
        // degrees for a glide. At full effort they swing between -22 and 38. Adding `i` keeps the
        // gulls out of step, and `side` mirrors the angle so that both wings rise together.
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
    // The height runs from -6 to 0.8 about the sea level, so a dolphin is above it for roughly a
    // fifth of each 5.25 second leap.
    clip.Move(name, [=](float t) { return kUp * (3.4f * std::sin(phase(t)) - 2.6f); });
    // The cosine follows the climb: nose up by 75 degrees on the way up, level at the crest and
    // nose down on the dive.
    clip.Turn(name, [=](float t) { return kRight * (-75 * std::cos(phase(t))); });
  }
}

void BuildButterflies(Node& parent) {
  constexpr float kRound = 26, kFlapsPerRound = 90;
  const auto add = [&](Vec3 home, Color color) {
    // The home's x shifts the phase, so the three fly the same path out of step.
    const auto angle = [=](float t) { return kTau * t / kRound + home.x; };
    Looping(AddMover(parent, "Butterfly", Butterfly(color), home), kRound)
        .Move("",
              [=](float t) {
                // Two swings in x to three in z make a looping path that closes after one round,
                // with 13 small bobs on the way.
                return Vec3(1.4f * std::sin(angle(t) * 2), 0.14f * std::sin(angle(t) * 13),
                            1.2f * std::cos(angle(t) * 3));
              })
        .Scale("", [=](float t) { return Vec3(0.65f + 0.35f * std::sin(angle(t) * kFlapsPerRound), 1, 1); });
  };
  add({-3, 1.1f, -2.4f}, palette::kGold);
  add({1.4f, 1, -6}, palette::kGem);
  add({2, 1.3f, 3.6f}, palette::kHeart);
}

void BuildFish(Node& parent) {
  // Both schools draw from the same dice, so changing the first also changes the second.
  Dice dice(11);
  // Each is x, z and the radius of a school's round.
  for (Vec3 round : {Vec3{11.5f, -19.5f, 2.4f}, {-6.5f, -26, 2.6f}}) {
    Node& pivot = parent.AddChild("Fish", Lifted(Vec2(round), map::kSeaLevel + 0.03f));
    AddMover(pivot, "School", School(dice), -kRight * round.z);
    // The time grows with the radius, so the schools swim equally fast, at about 0.57 a second.
    Circling(pivot, round.z * 11);
  }
}

void BuildFloats(Node& parent) {
  // The voyage is a whole number of bobs, because the boat rocks within the clip that carries it
  // round.
  constexpr float kBob = 4, kVoyage = 60 * kBob;
  // The two tilts are a quarter of a bob apart, so the lean travels round and never passes through
  // upright.
  const auto rock = [](float t) {
    return Vec3(3 * std::cos(kTau * t / kBob), 0, 6 * std::sin(kTau * t / kBob));
  };
  Looping(AddMover(parent, "Buoy", Buoy(), map::kBuoy), kBob).Turn("", rock);

  Node& course = parent.AddChild("Sailing", {4, map::kSeaLevel, 62});
  course.SetLocalRotation(Euler(0, -120, 0));
  // The turn brings the boat's +x end to +z, the way Circling carries it.
  AddMover(course, "Boat", SailingBoat(palette::kCoral).Scaled(1.5f).TurnedY(-90), {-14, 0, 0});
  Circling(course, kVoyage).Turn("Boat", rock);
}

}  // namespace

void BuildWildlife(Node& parent) {
  Node& wildlife = parent.AddChild("Wildlife");
  BuildGulls(wildlife);
  BuildDolphins(wildlife);
  BuildButterflies(wildlife);
  BuildFish(wildlife);
  BuildFloats(wildlife);
}

}  // namespace pluvenna
