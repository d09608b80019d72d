#include "content/slimes/slime_rig.h"

#include "content/slimes/emotes.h"
#include "content/slimes/slime_clips.h"
#include "content/slimes/slime_icons.h"
#include "content/slimes/slime_model.h"
#include "content/slimes/wobble.h"
#include "core/layers.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/slime_input_ctrl.h"
#include "core/slime/slime_setting.h"
#include "engine/animation/animator.h"
#include "engine/graphics/contact_shadow.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace pluvenna {
namespace {

// A photo-book picture reaches from 0.3 below the root to 0.7 above it, which this height fills best.
constexpr Vec3 kRootRest{0, 0.22f, 0};
constexpr Vec3 kBodyRest{0, 0.27f, 0};
// Roomier than the slime, to make it easy to tap from afar.
constexpr float kTouchRadius = 0.6f;
constexpr Vec3 kTouchCentre{0, 0.13f, 0};
constexpr float kShadowRadius = 0.52f;

// A jump over a gap lifts the whole slime, and would take its shadow into the air with it.
class GroundedShadow : public Component {
 public:
  explicit GroundedShadow(ContactShadow& shadow) : shadow(shadow) {}

 private:
  void Start() override { slime = GetNode().GetInParents<SlimeCtrl>(); }
  void LateUpdate() override { shadow.tint = slime && slime->IsJumping() ? kClear : kWhite; }

  ContactShadow& shadow;
  const SlimeCtrl* slime = nullptr;
};

// Fills the skin's attachment points and returns the bones of its mesh, by Joint.
std::vector<Node*> BuildSkeleton(SlimeSetting& setting, const Anatomy& anatomy) {
  Node& skin = setting.GetNode();
  // At rest nothing is turned or scaled, so a bone can be placed by where it lies in the model.
  const auto add = [&](Node& parent, const char* name, Vec3 rest) -> Node& {
    for (const Node* above = &parent; above != &skin; above = above->Parent()) rest -= above->LocalPosition();
    return parent.AddChild(name, rest);
  };
  const auto attach = [&](Node& parent, PARTS_PARENT point, Vec3 rest = {}) -> Node& {
    return *(setting.partsParent[static_cast<size_t>(point)] = &add(parent, rig::NameOf(point), rest));
  };

  using enum PARTS_PARENT;
  for (PARTS_PARENT loose : {SLIME_01, SLIME_02, SLIME_03}) attach(skin, loose);
  Node& body = attach(attach(skin, rig::kRoot, kRootRest), rig::kBody, kBodyRest);
  Node& jelly = attach(body, rig::kJelly, anatomy.Rest(Joint::Squash));
  Node& sway = attach(jelly, BONE_04, anatomy.Rest(Joint::Sway));
  Node& crown = attach(sway, BONE_05, anatomy.crown);
  attach(crown, rig::kHead, anatomy.crown);
  Node& leftHand = attach(attach(body, BONE_07), rig::kLeftHand, Anatomy::kHandRest);
  Node& rightHand = attach(attach(body, BONE_09), rig::kRightHand, Anatomy::kHandRest);
  attach(attach(body, BONE_11), rig::kWorn);
  attach(attach(body, BONE_13), BONE_14_FRONT, SlimeBody().Point(kForward));
  return {&jelly,
          &sway,
          &crown,
          &add(sway, "LeftSide", anatomy.Rest(Joint::Left)),
          &add(sway, "RightSide", anatomy.Rest(Joint::Right)),
          &add(jelly, "Tail", anatomy.tail),
          &leftHand,
          &rightHand};
}

void ListenForLooks(SlimeSetting& setting, SkinnedMeshRenderer& renderer, Emotes& emotes) {
  setting.anim->On(rig::kExpressionEvent, renderer, [&renderer](int shapes) {
    for (int shape = static_cast<int>(FaceShape::Squeezed); shape < kFaceShapeCount; ++shape) {
      renderer.SetBlendShapeWeight(shape, shapes >> shape & 1 ? kFullExpression : 0);
    }
  });
  // An intro slime outlives its SlimeSetting, so the handler keeps its own list of the points.
  setting.anim->On(rig::kEmoteEvent, emotes, [&emotes, points = setting.partsParent](int value) {
    emotes.Throw(static_cast<Emote>(value / kPartsParentCount), *points[value % kPartsParentCount]);
  });
}

void BuildSkin(Node& skin, int kind) {
  const SlimeModel& model = SlimeModelOf(kind);
  skin.name = SlimeModelName(kind);
  auto& setting = skin.Add<SlimeSetting>();
  setting.scale = Vec3(1);
  setting.icon = SlimeIconName(kind);
  setting.animCtrl = SlimeAnimations();
  setting.anim = &skin.Add<Animator>(setting.animCtrl);

  const std::vector<Node*> bones = BuildSkeleton(setting, model.anatomy);
  skin.Add<Wobble>(model.anatomy, bones);
  Node& surface = skin.AddChild("Surface");
  auto& renderer = surface.Add<SkinnedMeshRenderer>(model.nearMesh, SlimeMaterial(), bones);
  renderer.farMesh = model.farMesh;
  renderer.farBelow = kFarBelow;
  setting.bakeObj = {&surface};
  ListenForLooks(setting, renderer, skin.Add<Emotes>());

  Node& root = setting.Attachment(rig::kRoot);
  root.layer = kSlimeLayer;
  root.Add<SphereCollider>(kTouchRadius, kTouchCentre);
  auto& shadow = root.AddChild(rig::kShadowName, -kRootRest).Add<ContactShadow>(kShadowRadius);
  shadow.caster = &setting.Attachment(rig::kJelly);
  shadow.GetNode().Add<GroundedShadow>(shadow);
  setting.bone = &root;
  setting.slimeInput = &root.Add<SlimeInputCtrl>();
}

}  // namespace

SlimeSetting& BuildSlimeSkin(Node& slime, int kind) {
  return *slime.Instantiate([kind](Node& skin) { BuildSkin(skin, kind); }).Get<SlimeSetting>();
}

}  // namespace pluvenna
