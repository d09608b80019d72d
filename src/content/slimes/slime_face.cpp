/*
 * Builds the face as one mesh that contains every expression at once, with blend shapes to choose
 * between them. Flat drawings go through `paint`, which lays them on the body, and are then
 * appended to the mesh. Resting features start in place and shrink into the body's centre; the
 * others start at the centre and come out. Each feature changes only the vertices that it has just
 * appended, so the indices already recorded stay right.
 */
#include "content/slimes/slime_face.h"

#include <cmath>

#include "content/slimes/slime_body.h"

namespace pluvenna {
namespace {

constexpr Bearing kMouthPlace{0, 4};
constexpr Bearing kCheekPlace{41, 2};
constexpr float kEyeWidth = 0.112f, kEyeHeight = 0.142f;
constexpr float kLine = 0.024f, kThinLine = 0.016f;
constexpr Color kThroat = Hex(0x8E2F45), kTongue = Hex(0xFF8496);

// Brings a mark forward, so that it covers the rest of its feature.
Shape Over(const Shape& mark, float x, float y, int layer = 1) { return mark.At(x, y, -0.002f * layer); }

// Features are drawn flat, as an onlooker sees them; an eye is the one on the onlooker's left.
class FaceModeller : Clay {
 public:
  // Keeps references to the style and the painter, so both have to outlive the modeller.
  FaceModeller(const FaceStyle& style, Detail detail, const FacePainter& paint)
      : Clay(detail), style(style), paint(paint) {}

  // Appends to `face`, so it is to be called once per modeller. The cheeks belong to no blend
  // shape and stay visible under every expression.
  Face Model() {
    face.blendShapes.resize(kFaceShapeCount);
    face.shape = Glowing(paint(Oval(0.115f, 0.068f).Painted(style.cheeks), kCheekPlace, 0).Paired(), 0.5f);
    AddResting(OpenEyes(), false);
    AddResting(AtMouth(RestingMouth()), true);
    AddExpression(FaceShape::Happy, AtEyes(Line({{-0.055f, -0.02f}, {0, 0.028f}, {0.055f, -0.02f}})));
    // The far face stops here with a full-sized list whose other shapes are empty, so a FaceShape
    // is a valid index at either detail.
    if (!near) return face;

    // Drawn for the eye on the onlooker's left, this is a > that points at the nose; mirroring
    // gives the other eye its <.
    AddExpression(FaceShape::Squeezed,
                  AtEyes(Line({{-0.045f, 0.045f}, {0.045f, 0}}) + Line({{-0.045f, -0.04f}, {0.045f, 0}})));
    AddExpression(FaceShape::Wide, AtEyes(WideEye()));
    AddExpression(FaceShape::Dizzy, AtEyes(SpiralEye()));
    AddExpression(FaceShape::Weary, AtEyes(Line({{-0.055f, -0.016f}, {0, -0.014f}, {0.05f, 0.012f}})));
    AddExpression(FaceShape::Laugh, AtMouth(LaughingMouth()));
    AddExpression(FaceShape::Gasp, AtMouth(Oval(0.062f, 0.08f).Painted(kThroat).At(0, -0.025f, 0)));
    AddExpression(FaceShape::Wobbly, AtMouth(WobblyMouth()));
    AddExpression(FaceShape::Frown, AtMouth(ThinLine({{-0.035f, -0.028f}, {0, -0.004f}, {0.035f, -0.028f}})));
    return face;
  }

 private:
  Shape Line(const std::vector<Vec2>& knots) const { return Stroke(knots, kLine).Painted(style.ink); }
  Shape ThinLine(const std::vector<Vec2>& knots) const { return Stroke(knots, kThinLine).Painted(style.ink); }

  Shape AtMouth(const Shape& mark) const { return paint(mark, kMouthPlace, 1); }
  Shape AtEyes(const Shape& eye) const { return AtEyes(eye, eye.Mirrored()); }
  // The onlooker's left is the slime's +x side, hence the positive yaw for `left`. That is also
  // the eye that a one-eyed kind goes without, in every expression.
  Shape AtEyes(const Shape& left, const Shape& right) const {
    return paint(right, {-kEyeYaw, kEyePitch}, 1) +
           (style.oneEyed ? Shape() : paint(left, {kEyeYaw, kEyePitch}, 1));
  }

  Shape OpenEyes() const {
    const Shape iris = Oval(0.082f, 0.085f).Gradient(style.iris, style.ink);
    const Shape lashes = ThinLine({{-0.04f, 0.035f}, {-0.06f, 0.042f}, {-0.076f, 0.06f}});
    const Shape eye = Oval(kEyeWidth, kEyeHeight).Painted(style.ink) + Fine(Over(iris, 0, -0.018f)) +
                      (style.lashes ? Fine(lashes) : Shape());
    // Both eyes catch the same sun, so the glints are not mirrored.
    const Shape glints =
        Over(Oval(0.046f, 0.05f), -0.014f, 0.028f, 2) + Fine(Over(Oval(0.02f, 0.02f), 0.022f, -0.026f, 2));
    return AtEyes(eye + glints, eye.Mirrored() + glints);
  }

  Shape WideEye() const {
    // The pupil takes the default ink rather than the kind's own, so it looks the same on every
    // kind.
    return Oval(0.14f, 0.16f).Painted(style.ink) + Over(Oval(0.116f, 0.136f), 0, 0) +
           Over(Oval(0.04f, 0.046f).Painted(FaceStyle().ink), 0.006f, 0, 2);
  }

  Shape SpiralEye() const {
    constexpr int kKnots = 10;
    std::vector<Vec2> knots;
    for (int i = 0; i < kKnots; ++i) {
      // Ten knots, 65.5 degrees apart, make about 1.6 turns, while the radius grows from 0.008 to
      // 0.0638.
      const float angle = i * kTau / 5.5f;
      knots.push_back(Vec2(std::cos(angle), std::sin(angle)) * (0.008f + 0.0062f * i));
    }
    return ThinLine(knots);
  }

  Shape RestingMouth() const {
    const Shape smile = ThinLine({{-0.036f, 0}, {0, -0.024f}, {0.036f, 0}});
    const Shape fang = Polygon({{0.008f, -0.026f}, {0.04f, -0.01f}, {0.03f, -0.052f}});
    switch (style.mouth) {
      case FaceStyle::Mouth::Smile: return smile;
      // Only one half is drawn, starting at x = 0, so that it meets its mirror image in the
      // middle.
      case FaceStyle::Mouth::Muzzle: return ThinLine({{0, 0}, {0.026f, -0.024f}, {0.052f, -0.004f}}).Paired();
      case FaceStyle::Mouth::Fang: return Fine(fang) + Over(smile, 0, 0);
      case FaceStyle::Mouth::Wide: return ThinLine({{-0.08f, -0.004f}, {0, -0.036f}, {0.08f, -0.004f}});
      case FaceStyle::Mouth::None: break;
    }
    // Without a mouth there are no vertices to put away, yet Laugh and the other mouth shapes
    // still bring theirs out.
    return {};
  }

  Shape LaughingMouth() const {
    const std::vector<Vec2> lips{{-0.05f, 0.002f},  {0, -0.002f}, {0.05f, 0.002f},
                                 {0.038f, -0.052f}, {0, -0.076f}, {-0.038f, -0.052f}};
    return Polygon(Loop(lips)).Painted(kThroat) + Over(Oval(0.058f, 0.036f).Painted(kTongue), 0, -0.052f);
  }

  Shape WobblyMouth() const {
    return ThinLine(
        {{-0.054f, -0.026f}, {-0.027f, -0.01f}, {0, -0.026f}, {0.027f, -0.01f}, {0.054f, -0.026f}});
  }

  // What is put away shrinks to a point inside the body.
  void AddResting(const Shape& feature, bool mouth) {
    // Every expression of the same group, eyes or mouth, has to put this feature away, so its
    // vertices are listed once in each of them. The offsets of active shapes add up: with two eye
    // shapes at full weight, the open eyes would pass the centre and come out on the far side. At
    // most one shape per group should therefore be at full weight.
    const std::uint32_t first = Append(feature);
    for (int shape = 0; shape < kFaceShapeCount; ++shape) {
      const auto expression = static_cast<FaceShape>(shape);
      // From afar only the blink has anything to show instead.
      if (IsMouth(expression) != mouth || (!near && expression != FaceShape::Happy)) continue;
      for (std::uint32_t i = first; i < face.shape.vertices.size(); ++i) {
        face.blendShapes[shape].offsets.push_back({i, SlimeBody::kCentre - face.shape.vertices[i].position});
      }
    }
  }

  void AddExpression(FaceShape expression, const Shape& feature) {
    for (std::uint32_t i = Append(feature); i < face.shape.vertices.size(); ++i) {
      Vec3& position = face.shape.vertices[i].position;
      // The offset has to be taken before the position is overwritten. At full weight, centre plus
      // offset gives back the painted place; at 0 the whole feature is a single point and draws
      // nothing.
      face.blendShapes[static_cast<int>(expression)].offsets.push_back({i, position - SlimeBody::kCentre});
      position = SlimeBody::kCentre;
    }
  }

  // Returns the index of the feature's first vertex.
  std::uint32_t Append(const Shape& feature) {
    const auto first = static_cast<std::uint32_t>(face.shape.vertices.size());
    face.shape += Glowing(feature);
    return first;
  }

  const FaceStyle& style;
  const FacePainter& paint;
  Face face;
};

}  // namespace

Face ModelFace(const FaceStyle& style, Detail detail, const FacePainter& paint) {
  return FaceModeller(style, detail, paint).Model();
}

}  // namespace pluvenna
