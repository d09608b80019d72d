// What a slime kind is modelled with: a body first, then its markings and features, each tied to the bone
// that should move it.
#pragma once

#include <array>

#include "content/slimes/clay.h"
#include "content/slimes/slime_body.h"
#include "content/slimes/slime_face.h"

namespace pluvenna {

// The bones that bend a slime's mesh, in the order of its bind poses.
enum class Joint { Squash, Sway, Crown, Left, Right, Tail, LeftHand, RightHand };
inline constexpr int kJointCount = 8;

// A feature's own restless movement.
struct Flutter {
  float degrees = 0;
  float beatsPerSecond = 0;
};

// Where a kind's joints are at rest, and how its loose features stir.
struct Anatomy {
  // The hands wait inside the body until a clip brings them out.
  static constexpr Vec3 kHandRest{0, 0.16f, 0};

  Vec3 crown{};
  // The root of the feature on the +x side.
  Vec3 side{0.3f, 0.45f, 0};
  Vec3 tail{0, 0.2f, -0.36f};
  Flutter sideFlutter;
  Flutter tailFlutter;

  Vec3 Rest(Joint joint) const;
};

class Sculptor : public Clay {
 public:
  explicit Sculptor(Detail detail) : Clay(detail), detail(detail) {}

  // The jelly itself, shaded from `low` at the ground to `high` at the top.
  void Body(Color low, Color high, const SlimeBody& form = {});

  // A flat mark wrapped round the body. A higher `layer`, 0 or 1, covers a lower one.
  Shape Mark(const Shape& mark, Bearing at, int layer = 0) const;
  // A stripe round the body between two pitches.
  Shape Band(float from, float to) const;
  // A covering of the head, down to the pitch `hem(yaw)`; `waves` says how often that rises and falls.
  Shape Coat(const std::function<float(float yaw)>& hem, float thickness, int waves = 1) const;
  // A coat that leaves the face free below the pitch `brow`, and comes down to `nape` behind it.
  Shape Hood(float brow, float nape) const;
  Shape Plant(const Shape& shape, Bearing at) const { return body.Plant(shape, at); }
  Vec3 Point(Bearing at) const { return body.Point(at); }

  // A part that moves with the jelly around it.
  void Add(Shape shape);
  // Loose parts, modelled about their root: on top of the head, on both sides, and behind.
  void Top(const Shape& shape);
  void Pair(const Shape& shape, Bearing root, Flutter flutter = {3, 0.5f});
  void Tail(const Shape& shape, float pitch, Flutter flutter = {10, 0.8f});

  FaceStyle face;

  const Anatomy& GetAnatomy() const { return anatomy; }
  MeshPtr Finish() const;

 private:
  int BodySides() const { return near ? 30 : 14; }
  void AddLoose(Shape shape, Joint base, Joint joint);

  Detail detail;
  SlimeBody body;
  Anatomy anatomy;
  Shape model;
};

}  // namespace pluvenna
