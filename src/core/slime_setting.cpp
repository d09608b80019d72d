/*
 * Turns a bare model into a slime's skin and passes its animation events on. Setting scales the
 * node, looks up the SlimeCtrl above it, fills partsParent with attachment points, makes the root
 * bone touchable, and gives the animator its controller and the renderers their material. Start
 * then subscribes handlers that forward to that slime. Setting has to come first, since Start
 * reads the slime and the animator that it stores.
 */
#include "core/slime_setting.h"

#include <algorithm>
#include <string_view>

#include "base/log.h"
#include "core/layers.h"
#include "core/slime_anim.h"
#include "core/slime_ctrl.h"
#include "core/slime_input_ctrl.h"
#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace pluvenna {
namespace {

constexpr std::array kLooseAttachments{"parts01", "parts02", "parts03"};
constexpr std::array<std::string_view, 14> kBoneNames{
    "Bone001",     "Bone002", "Bone003",      "Bone004", "Bone005",     "Bone006Top", "Bone007",
    "Bone008Left", "Bone009", "Bone010Right", "Bone011", "Bone012Back", "Bone013",    "Bone014Front"};
// In the units of a bare model's root bone.
constexpr Vec3 kTouchCenter{-18.6f, 0.1f, 0};
constexpr float kTouchRadius = 75;

// Walks depth first, a parent before its children, and goes on below a match. The starting node
// itself is not tested. The order found decides the slot in partsParent.
void CollectBones(const Node& node, std::vector<Node*>& bones) {
  for (const auto& child : node.Children()) {
    if (std::find(kBoneNames.begin(), kBoneNames.end(), child->name) != kBoneNames.end())
      bones.push_back(child.get());
    CollectBones(*child, bones);
  }
}

}  // namespace

void SlimeSetting::Setting() {
  Node& skin = GetNode().SetLocalScale(scale);
  slime = skin.GetInParents<SlimeCtrl>();

  std::vector<Node*> points;
  // The loose attachments go in ahead of the bones, so they take slots 0 to 2 and the first bone
  // found takes slot 3.
  for (const char* name : kLooseAttachments) points.push_back(&skin.AddChild(name));
  CollectBones(skin, points);
  // Copies no more than the shorter of the two holds: extra points are dropped, and slots without
  // a point keep their old value.
  std::copy_n(points.begin(), std::min(points.size(), partsParent.size()), partsParent.begin());
  // Needs `slime` to be set already, because the root bone's input component gets a copy of the
  // pointer. A skin without Bone001 gets no collider and no input.
  if (Node* root = skin.Find(kBoneNames.front())) PrepareRootBone(*root);

  anim = skin.Get<Animator>();
  if (!anim) anim = &skin.Add<Animator>();
  anim->SetController(animCtrl);

  bakeObj.clear();
  for (Renderer* renderer : skin.GetAllInChildren<Renderer>()) {
    renderer->material = slimeMat;
    bakeObj.push_back(&renderer->GetNode());
    Log("Skin renderer: {}", renderer->GetNode().name);
  }
}

// These handlers use `slime` unchecked; Start subscribes them only when there is one.
void SlimeSetting::CreateEnd() { slime->CreateEnd(); }
void SlimeSetting::ActivityAnimEnd() { slime->ActivityAnimationEnd(); }
void SlimeSetting::PartsOn(int index) { slime->PartsOnOff(index, true); }
void SlimeSetting::PartsOff(int index) { slime->PartsOnOff(index, false); }
void SlimeSetting::ShapeKeyEye(int value) { slime->ShapeKeyEye(static_cast<float>(value)); }
void SlimeSetting::ShapeKeyMouth(int value) { slime->ShapeKeyMouth(static_cast<float>(value)); }
void SlimeSetting::CollectionWait() { slime->CollectionWait(); }
void SlimeSetting::CollectionStart() { slime->CollectionStart(); }
void SlimeSetting::CollectionEnd() { slime->CollectionEnd(); }

void SlimeSetting::Start() {
  // A skin that only sits for a portrait has no slime to report to.
  if (!slime) return;
  anim->On(slime_event::kCreateEnd, *this, &SlimeSetting::CreateEnd);
  anim->On(slime_event::kActivityAnimEnd, *this, &SlimeSetting::ActivityAnimEnd);
  anim->On(slime_event::kPartsOn, *this, &SlimeSetting::PartsOn);
  anim->On(slime_event::kPartsOff, *this, &SlimeSetting::PartsOff);
  anim->On(slime_event::kShapeKeyEye, *this, &SlimeSetting::ShapeKeyEye);
  anim->On(slime_event::kShapeKeyMouth, *this, &SlimeSetting::ShapeKeyMouth);
  anim->On(slime_event::kCollectionWait, *this, &SlimeSetting::CollectionWait);
  anim->On(slime_event::kCollectionStart, *this, &SlimeSetting::CollectionStart);
  anim->On(slime_event::kCollectionEnd, *this, &SlimeSetting::CollectionEnd);
}

void SlimeSetting::PrepareRootBone(Node& root) {
  bone = &root;
  root.layer = kSlimeLayer;
  root.Add<SphereCollider>(kTouchRadius, kTouchCenter);
  slimeInput = &root.Add<SlimeInputCtrl>();
  slimeInput->slime = slime;
}

}  // namespace pluvenna
