/*
 * Builds the node tree of a ride and the clips that move it. Parts and seats are added first under
 * chosen names, and the tracks then refer to them by those names, so the two must match. Motion
 * comes either from Repeat, as one clip, or from Run, which has the same tracks written three
 * times, each with a Drive that scales them for its stage. Both set playCount and end their clips
 * with events.
 */
#include "content/rides/ride_model.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/graphics/contact_shadow.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "world/objects/rides_ctrl.h"

namespace pluvenna {
namespace {

// A ride takes this many periods to reach full tilt, and as many to stop.
constexpr float kRampPeriods = 2;
constexpr float kShadowStrength = 0.2f;
// Keeps the paint fresh on the sides that the sun misses.
constexpr float kGlow = 0.25f;
// The clips meet pose to pose, and blending would only make them drag.
const StateOptions kCut{.fade = 0};

const MaterialPtr& RideMaterial() {
  static const MaterialPtr material = MakeMaterial({.properties = {{"_Emission", kGlow}}});
  return material;
}

}  // namespace

// The edges are swapped for stopping, so the same curve falls from 1 at time 0 to 0 at `length`.
float Drive::Strength(float time) const {
  if (stage == Stage::Running) return 1;
  return stage == Stage::Starting ? SmoothStep(0, length, time) : SmoothStep(length, 0, time);
}

// With whole `beats` the phase is the same at both ends of every clip, because a ramp lasts two
// full periods. The starting clip thus ends at -lag, just where the running one begins.
float Drive::Wave(float time, float beats, float lag) const {
  return Strength(time) * std::sin(kTau * (time / period * beats - lag));
}

// A ramp makes its one lap in two periods, so it averages half the running speed.
float Drive::Turned(float time) const {
  const Ease ease = stage == Stage::Starting ? Ease::In : stage == Stage::Stopping ? Ease::Out : Ease::Linear;
  return 360 * Eased(ease, time / length);
}

RideModel::RideModel(Node& root) : root(root) { motion->Add(std::string(BUILDINGANIM::IDLE), 1, kCut); }

Node& RideModel::Add(Node& parent, std::string name, Vec3 pivot, const Shape& shape) {
  Node& part = parent.AddChild(std::move(name), pivot);
  // Skins of one material share a draw call even before the batching has taken them over.
  part.Add<SkinnedMeshRenderer>(shape.ToMesh(), RideMaterial());
  meshes.push_back(&part);
  return part;
}

// The mat is turned with a radius of about 1 and scaled in x and z only, so its top stays at
// kMatHeight for any matRadius.
void RideModel::AddBase(const Shape& shape, Vec2 matRadius, Color matColor) {
  constexpr int kSides = 20;
  const Shape kerb = Lathe({{1.02f, -0.1f}, {1, kMatHeight}, {0.92f, kMatHeight}}, kSides);
  const Shape mat =
      kerb.Painted(palette::kCream) + Disc(0.92f, kSides).Painted(matColor).At(0, kMatHeight, 0);
  Add(root, "base", {}, mat.Scaled(matRadius.x, 1, matRadius.y) + shape);
  ContactShadow& shadow = root.AddChild("shadow", {0, kMatHeight, 0}).Add<ContactShadow>();
  shadow.radius = matRadius * 0.9f;
  shadow.strength = kShadowStrength;
}

void RideModel::AddSeat(Node& parent, Vec3 position, float yaw) {
  const std::string name = "seat" + std::to_string(seats.size());
  seats.push_back(&parent.AddChild(name, position).SetLocalRotation(Euler(0, yaw, 0)));
}

// The first play is not counted: seven times gives a playCount of 6.
Clip& RideModel::Repeat(float seconds, int times) {
  playCount = times - 1;
  return motion->Add(std::string(BUILDINGANIM::PLAY), seconds, kCut).EventAtEnd(ride_event::kPlayEnd);
}

void RideModel::Run(float period, int periods, const std::function<void(Clip&, Drive)>& write) {
  playCount = periods - 1;
  const auto add = [&](std::string_view name, Drive drive, std::string_view next) -> Clip& {
    Clip& clip = motion->Add(std::string(name), drive.length, {.fade = 0, .next = std::string(next)});
    write(clip, drive);
    return clip;
  };
  const float ramp = kRampPeriods * period;
  add(BUILDINGANIM::PLAY, {Drive::Stage::Starting, period, ramp}, BUILDINGANIM::PLAYING);
  add(BUILDINGANIM::PLAYING, {Drive::Stage::Running, period, period}, {}).EventAtEnd(ride_event::kPlayingEnd);
  add(BUILDINGANIM::END, {Drive::Stage::Stopping, period, ramp}, BUILDINGANIM::IDLE)
      .EventAtEnd(ride_event::kEnd);
}

Clip& RideModel::Trimmings(float seconds) {
  Animation& animation = root.Add<Animation>();
  animation.autoPlay = "Trimmings";
  return animation.Add(animation.autoPlay, seconds).Loop();
}

}  // namespace pluvenna
