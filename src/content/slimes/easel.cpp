/*
 * Appends figures to a shared slime mesh stream at either of two degrees of detail. The
 * constructor settles once whether the place is in view and how large it looks there, and the draw
 * calls then pick the matching mesh. Out of view there is no target, so InSight has to be checked
 * before drawing.
 */
#include "content/slimes/easel.h"

#include <cmath>

#include "content/slimes/slime_model.h"
#include "engine/animation/ease.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/geometry.h"

namespace pluvenna {
namespace {

constexpr float kReach = 1.6f;
// As large as a slime's bounds, so that a slime and its props change their detail at about the same zoom.
constexpr float kSlimeSize = 1.3f;

}  // namespace

Figure::Figure(const std::function<Shape(const Clay&)>& model)
    : nearMesh(model(Clay(Detail::Near)).ToMesh()), farMesh(model(Clay(Detail::Far)).ToMesh()) {}

Easel::Easel(DrawList& list, const Mat4& place) : place(place) {
  const Vec3 origin = place[3];
  if (!list.Sees(Bounds::Around(origin, Vec3(2 * kReach)))) return;
  static const PropertyBlock kNoProperties;
  target = &list.Stream(SlimeMaterial(), kNoProperties, origin);
  near = list.ApparentSize(Bounds::Around(origin, Vec3(kSlimeSize))) >= kFarBelow;
}

void Easel::Draw(const Figure& figure, const Pose& pose, Color tint) const {
  if (pose.size <= 0) return;
  const Mat4 matrix = place * Compose(pose.at, Euler(pose.turn), Vec3(pose.size));
  AppendMesh(*target, near ? *figure.nearMesh : *figure.farMesh, matrix, tint);
}

void Easel::DrawInWorld(const Figure& figure, const Mat4& matrix) const {
  AppendMesh(*target, near ? *figure.nearMesh : *figure.farMesh, matrix, kWhite);
}

float PopIn(float age, float seconds) { return Eased(Ease::Back, Clamp01(age / seconds)); }

// The lower curve wins, which also cuts PopIn's overshoot off at 1. The size is full from 0.2 to
// 0.65, and back to a half at 0.825.
float Swell(float share) { return std::min(PopIn(share, 0.2f), 1 - SmoothStep(0.65f, 1, share)); }

float Wave(float age, float perSecond) { return std::sin(age * perSecond * kTau); }

}  // namespace pluvenna
