// The design tool that turns a bare model into a skin. It has a file of its own so that the game, which never
// calls it, does not link it.
#include <algorithm>
#include <array>
#include <string_view>

#include "base/log.h"
#include "core/layers.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/slime_input_ctrl.h"
#include "core/slime/slime_setting.h"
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

void CollectBones(const Node& node, std::vector<Node*>& bones) {
  for (const auto& child : node.Children()) {
    if (std::find(kBoneNames.begin(), kBoneNames.end(), child->name) != kBoneNames.end()) {
      bones.push_back(child.get());
    }
    CollectBones(*child, bones);
  }
}

}  // namespace

void SlimeSetting::Setting() {
  Node& skin = GetNode().SetLocalScale(scale);
  slime = skin.GetInParents<SlimeCtrl>();

  std::vector<Node*> points;
  for (const char* name : kLooseAttachments) points.push_back(&skin.AddChild(name));
  CollectBones(skin, points);
  std::copy_n(points.begin(), std::min(points.size(), partsParent.size()), partsParent.begin());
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

void SlimeSetting::PrepareRootBone(Node& root) {
  bone = &root;
  root.layer = kSlimeLayer;
  root.Add<SphereCollider>(kTouchRadius, kTouchCenter);
  slimeInput = &root.Add<SlimeInputCtrl>();
  slimeInput->slime = slime;
}

}  // namespace pluvenna
