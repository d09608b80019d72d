/*
 * Gathers shapes into one skinned mesh, binding each vertex to two joints with a blend between
 * them. Body has to run first, since it sets the form that the other methods measure on. Top, Pair
 * and Tail place their shapes at the rest positions held in the anatomy, and Finish builds the
 * bind poses from the same positions, so a root must not move once its part is placed. Finish also
 * wraps the face and puts it before the gathered model.
 */
#include "content/slimes/sculptor.h"

#include <cmath>

namespace pluvenna {
namespace {

// Marks lie this far apart, which the depth buffer can still tell from across the island.
constexpr float kLayerGap = 0.003f;
constexpr int kMarkLayers = 2;
constexpr float kHandRadius = 0.062f;

std::uint16_t Index(Joint joint) { return static_cast<std::uint16_t>(joint); }

// The higher the jelly, the more it sways.
void BindToJelly(Vertex& vertex, float restHeight) {
  vertex.bones = {Index(Joint::Squash), Index(Joint::Sway)};
  // Up to a height of 0.05 a vertex follows Squash alone, from 0.6 Sway alone, and at 0.325 both
  // equally.
  vertex.boneBlend = SmoothStep(0.05f, 0.6f, restHeight);
}

}  // namespace

Vec3 Anatomy::Rest(Joint joint) const {
  switch (joint) {
    case Joint::Squash: return Vec3(0);
    case Joint::Sway: return {0, 0.1f, 0};
    case Joint::Crown: return crown;
    case Joint::Left: return side * Vec3(-1, 1, 1);
    case Joint::Right: return side;
    case Joint::Tail: return tail;
    case Joint::LeftHand:
    case Joint::RightHand: break;
  }
  return kHandRest;
}

void Sculptor::Body(Color low, Color high, const SlimeBody& form) {
  body = form;
  anatomy.crown = body.Point(kUp);

  const int sides = body.lobes > 0 ? body.lobes * (near ? 5 : 2) : BodySides();
  const int rings = (near ? 14 : 7) + (body.tip == 0 ? 0 : near ? 6 : 2);
  // The underside is nearly flat, so a plain sole can close it.
  constexpr float kSolePitch = -58, kSoleOverlap = 1.1f;
  const Shape skin = body.Skin([](float) { return kSolePitch; }, 90, 0, sides, rings);
  // Yaw 0 faces +z, so rim.z is the radius of the skin's lower edge. The sole is a tenth wider and
  // 0.005 higher, so it pokes through the skin and leaves no crack, though it has fewer segments.
  const Vec3 rim = body.Point(Bearing{0, kSolePitch});
  const Shape sole = Lathe({{0, 0}, {rim.z * kSoleOverlap, rim.y + 0.005f}}, BodySides() / 2);
  Add(Glossy((skin + sole).Gradient(low, high)));

  const Shape hand = Fine(Glossy(Ball(kHandRadius).Painted(Lerp(low, high, 0.6f)).At(Anatomy::kHandRest)));
  // Both hands are the same shape in the same place, matching their shared rest position; only
  // their joints part them.
  model += hand.Bound(Index(Joint::LeftHand)) + hand.Bound(Index(Joint::RightHand));
}

Shape Sculptor::Mark(const Shape& mark, Bearing at, int layer) const {
  return Glossy(body.Wrap(mark, at, kLayerGap * (layer + 1)));
}

Shape Sculptor::Band(float from, float to) const {
  const int rings = 1 + static_cast<int>((to - from) / (near ? 8 : 30));
  // From afar the few rings cut straight across the curve, so the band is lifted three times as
  // far to stay above the skin.
  return Glossy(
      body.Skin([from](float) { return from; }, to, kLayerGap * (near ? 1 : 3), BodySides(), rings));
}

Shape Sculptor::Coat(const std::function<float(float)>& hem, float thickness, int waves) const {
  const int sides = std::max(BodySides(), waves * (near ? 6 : 2));
  return body.Skin(hem, 90, thickness, sides, near ? 6 : 3);
}

Shape Sculptor::Hood(float brow, float nape) const {
  constexpr float kThickness = 0.028f;
  const auto hem = [=](float yaw) { return Lerp(brow, nape, SmoothStep(30, 84, std::abs(yaw))); };
  return body.Skin(hem, 90, kThickness, near ? 40 : 16, near ? 8 : 4);
}

void Sculptor::Add(Shape shape) {
  for (Vertex& vertex : shape.vertices) BindToJelly(vertex, vertex.position.y);
  model += shape;
}

void Sculptor::Top(const Shape& shape) { AddLoose(shape, Joint::Sway, Joint::Crown); }

void Sculptor::Pair(const Shape& shape, Bearing root, Flutter flutter) {
  // Set before AddLoose, which reads it through Rest. The left part is mirrored about its own root
  // and then moved to the mirrored joint.
  anatomy.side = body.Point(root);
  anatomy.sideFlutter = flutter;
  AddLoose(shape, Joint::Sway, Joint::Right);
  AddLoose(shape.Mirrored(), Joint::Sway, Joint::Left);
}

void Sculptor::Tail(const Shape& shape, float pitch, Flutter flutter) {
  anatomy.tail = body.Point(Bearing{180, pitch});
  anatomy.tailFlutter = flutter;
  AddLoose(shape, Joint::Squash, Joint::Tail);
}

// A loose part is held at its root and free at its end, so it bends instead of pivoting.
void Sculptor::AddLoose(Shape shape, Joint base, Joint joint) {
  constexpr float kStiffLength = 0.24f;
  for (Vertex& vertex : shape.vertices) {
    vertex.bones = {Index(base), Index(joint)};
    // Measured before the shape is moved, while its root is still the origin: a vertex 0.12 away
    // follows both joints equally, and from 0.24 on only the loose one.
    vertex.boneBlend = Clamp01(glm::length(vertex.position) / kStiffLength);
  }
  model += shape.At(anatomy.Rest(joint));
}

MeshPtr Sculptor::Finish() const {
  Face features = ModelFace(face, detail, [this](const Shape& mark, Bearing at, int layer) {
    // Starts above the layers kept for marks: those lie at 0.003 and 0.006, and the face's layer 0
    // at 0.009.
    Shape wrapped = body.Wrap(mark, at, kLayerGap * (kMarkLayers + 1 + layer));
    for (Vertex& vertex : wrapped.vertices) BindToJelly(vertex, vertex.position.y);
    return wrapped;
  });
  // The face comes first, so its blend shapes need no renumbering.
  const std::shared_ptr<Mesh> mesh = (features.shape + model).ToMesh();
  mesh->blendShapes = std::move(features.blendShapes);
  for (int joint = 0; joint < kJointCount; ++joint) {
    // Joints rest unrotated, so undoing one takes only the opposite shift. The poses follow the
    // order of Joint, which is also what the bone indices count by.
    mesh->bindPoses.push_back(Compose(-anatomy.Rest(static_cast<Joint>(joint)), kNoRotation, Vec3(1)));
  }
  return mesh;
}

}  // namespace pluvenna
