/*
 * Sets a slime up, dresses it and plays its animations. Initialize chooses the record key, puts a
 * skin on and only then places the slime, since Place writes to the record found by that key.
 * WearSkin points `anim`, `bakeObj`, `render` and `inputCollider` at the new skin, and the
 * animation and select methods work through them. Update copies the node's placement into the
 * record, from which Load restores it.
 */
#include "core/slime/slime_ctrl.h"

#include <utility>

#include "base/random.h"
#include "core/game_manager.h"
#include "core/slime/intro_slime_anim_ctrl.h"
#include "core/slime/slime_anim.h"
#include "core/slime/slime_input_ctrl.h"
#include "core/slime/slime_setting.h"
#include "engine/animation/animator.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "holders/data_manager.h"
#include "services/intro_manager.h"
#include "world/batching_manager.h"
#include "world/effects/rainbow_tree_ctrl.h"

namespace pluvenna {
namespace {

constexpr int kAvoidancePriorities = 40;

}  // namespace

void SlimeCtrl::Initialize(int index, Vec3 pos, Quat rot) {
  SetKind(index);
  walkType = SLIMEANIM::WALK;
  trigName = SLIMEANIM::IDLE;

  // With a skinCount of 5, kind 7 wears skin 0 but keeps its own key and record.
  const bool hasOwnSkin = index < skinCount;
  WearSkin(hasOwnSkin ? index : 0);
  if (hasOwnSkin) {
    AttachProp(PARTS::FISHING, setting->Attachment(PARTS_PARENT::BONE_10_RIGHT), false);
    GetNode().name = setting->GetNode().name;
  }

  Place(pos, rot);
  Record().move = MOVE::STOP;
}

void SlimeCtrl::IntroInitialize(int index) {
  touch.Cancel();
  mIndex = index;
  if (index >= skinCount) return ShedSkin();

  WearSkin(index);
  // All that needs `setting` is done before the component is destroyed at the end. `anim` and
  // `bakeObj` stay usable because the skin's node remains.
  anim->SetController(IntroManager::Instance->animController);
  auto& face = setting->GetNode().Add<IntroSlimeAnimCtrl>();
  face.slime = this;
  face.skin = bakeObj.front()->Get<SkinnedMeshRenderer>();
  setting->slimeInput->DestroyComponent();
  setting->SetEnabled(false);
  std::exchange(setting, nullptr)->DestroyComponent();
}

void SlimeCtrl::Load(int index) {
  SetKind(index);
  Place(Record().pos, Record().rot);
}

SlimeData& SlimeCtrl::Record() const { return GameManager::Instance->mSlime.data.at(mStrIndex); }

Node& SlimeCtrl::Bone() const { return *setting->bone; }

void SlimeCtrl::AreaUpdate() {
  Record().areaMask = GameManager::Instance->GetNavLayer(NAV_LAYER_TYPE::DEFAULT);
  agent->SetAreaMask(Record().areaMask);
}

// Leaving any animation but Idle first clears its trigger, in case it is still pending, and goes
// by way of Idle. From Walk to Touch001, Walk is reset, then Idle and Touch001 are set. Asking for
// Idle while idle sets nothing.
void SlimeCtrl::PlayAnimation(std::string_view animName) {
  if (trigName != animName && trigName != SLIMEANIM::IDLE) {
    anim->ResetTrigger(trigName);
    anim->SetTrigger(SLIMEANIM::IDLE);
  }
  if (animName != SLIMEANIM::IDLE) anim->SetTrigger(animName);
  trigName = animName;
}

void SlimeCtrl::CreateAction() {
  GetNode().SetLocalScale(0);
  PlayState(SLIMEANIM::CREATE_IDLE);
  Record().state = FSM::CREATE;
  Record().move = MOVE::STOP;
  // The states are only queued here; CreateEnd takes the first step.
  FsmInsertQueue(FSM::RANDOM_RUN, false);
  FsmInsertQueue(FSM::RANDOM_AND_IDLE, false);
}

void SlimeCtrl::CreateAnim() {
  GetNode().SetLocalScale(1);
  PlayState(SLIMEANIM::CREATE);
}

void SlimeCtrl::CreateEnd() {
  GameManager::Instance->mRainbowTreeCtrl->Hide();
  FsmActionQueue();
}

void SlimeCtrl::ShapeKeyEye(float value) {
  BatchingManager::Instance->SetShapeWeight(mStrIndex, BatchingManager::kEyes, value);
}

void SlimeCtrl::ShapeKeyMouth(float value) {
  BatchingManager::Instance->SetShapeWeight(mStrIndex, BatchingManager::kMouth, value);
}

void SlimeCtrl::SelectMode() {
  render->material = DataManager::Instance->mSlimeSelectModeMat;
  inputCollider->SetEnabled(false);
}

void SlimeCtrl::SelectModeEnd() { inputCollider->SetEnabled(true); }

void SlimeCtrl::Update() {
  if (SlimeData* record = FindRecord()) {
    record->pos = GetNode().Position();
    record->rot = GetNode().Rotation();
  }
}

SlimeData* SlimeCtrl::FindRecord() const {
  return GameManager::Instance ? GameManager::Instance->mSlime.data.Find(mStrIndex) : nullptr;
}

void SlimeCtrl::SetKind(int index) {
  mIndex = index;
  mStrIndex = KeyOf(index);
}

void SlimeCtrl::WearSkin(int kind) {
  ShedSkin();
  setting = &buildSkin(kind);
  // SlimeInputCtrl subscribes to nothing if its slime is null when it starts, so both pointers are
  // set before the skin is activated.
  setting->slime = setting->slimeInput->slime = this;
  setting->GetNode().SetActive(true);
  anim = setting->anim;
  bakeObj = setting->bakeObj;
  render = bakeObj.front()->Get<Renderer>();
  inputCollider = setting->bone->Get<SphereCollider>();
}

// A slime that went back to the pool still wears the skin of its last life, perhaps with props on it.
void SlimeCtrl::ShedSkin() {
  if (!setting) return;
  // Props may hang on the skin's bones and would be destroyed with it, so they go back to their
  // resting node first.
  for (int kind = 0; kind < kPartsCount; ++kind) AttachProp(static_cast<PARTS>(kind), *partsParent, false);
  Node& skin = std::exchange(setting, nullptr)->GetNode();
  skin.SetActive(false);
  skin.Destroy();
}

void SlimeCtrl::Place(Vec3 pos, Quat rot) {
  DropJump();
  // A stopped slime has its agent switched off, so it is enabled before the warp.
  agent->SetEnabled(true);
  agent->Warp(pos);
  AreaUpdate();
  agent->avoidancePriority = SharedRandom().Int(0, kAvoidancePriorities);
  // A record that was never placed holds a zero rotation, which this turns into none.
  GetNode().SetRotation(glm::normalize(rot));
}

void SlimeCtrl::PlayState(std::string_view state, float normalizedTime) {
  // Keeps PlayAnimation informed of what it has to leave.
  trigName = state;
  anim->Play(state, normalizedTime);
}

void SlimeCtrl::AttachProp(PARTS kind, Node& holder, bool shown) const {
  Node& prop = Prop(kind);
  if (prop.Parent() != &holder) prop.SetParent(holder, Keep::Local);
  prop.SetLocalPosition({}).SetLocalRotation(kNoRotation).SetActive(shown);
}

}  // namespace pluvenna
