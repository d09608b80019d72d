// A slime's face: eyes, mouth and cheeks, and the blend shapes that change its expression.
#pragma once

#include <functional>

#include "content/slimes/clay.h"

namespace pluvenna {

struct Bearing;

// At weight 100 a shape puts away the open eyes or the resting mouth and brings out other ones. The first
// two are the ones that the slime's own hooks drive.
enum class FaceShape { Happy, Laugh, Squeezed, Wide, Dizzy, Weary, Gasp, Wobbly, Frown };
inline constexpr int kFaceShapeCount = 9;
inline constexpr int kFullExpression = 100;

constexpr bool IsMouth(FaceShape shape) { return shape == FaceShape::Laugh || shape >= FaceShape::Gasp; }

struct FaceStyle {
  enum class Mouth { Smile, Muzzle, Fang, Wide, None };

  Color iris = Hex(0x9A5F45);
  Color ink = Hex(0x3A2530);
  Color cheeks = Hex(0xFF9DB0);
  Mouth mouth = Mouth::Smile;
  bool lashes = false;
  // The eye on the +x side is left out, for something else to cover its place.
  bool oneEyed = false;
};

// Where the eye on the +x side is, in degrees.
inline constexpr float kEyeYaw = 23;
inline constexpr float kEyePitch = 15;

struct Face {
  Shape shape;
  // By FaceShape, counting from the face's own first vertex.
  std::vector<BlendShape> blendShapes;
};

// Lays a flat mark on the skin, above any markings; a higher `layer` covers a lower one.
using FacePainter = std::function<Shape(const Shape& mark, Bearing at, int layer)>;

Face ModelFace(const FaceStyle& style, Detail detail, const FacePainter& paint);

}  // namespace pluvenna
