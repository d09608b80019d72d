// A slime's round of work at an activity spot, with the props that go with it.
#include "base/random.h"
#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/slime_setting.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "world/objects/activity_ctrl.h"

namespace pluvenna {

// Both indices must be numeric text, or std::stoi throws. The record keeps them as strings too,
// because Spot looks the place up by those. The spot's data counts the slime here, as it sets out,
// while ActivityIn is called only on arrival.
void SlimeCtrl::MoveActivity(const std::string& index, const std::string& subIndex) {
  SlimeData& record = Record();
  record.moveType = MOVE_TYPE::ACTIVITY;
  record.actionMove = true;
  record.actIndex = std::stoi(index);
  record.actSubIndex = std::stoi(subIndex);
  record.actStrIndex = index;
  record.actStrSubIndex = subIndex;

  ActivityData& spot = GameManager::Instance->mActivityData.data.at(index).at(subIndex);
  spot.moveSlime.Add(mStrIndex, true);
  ++spot.useSlimeCount;

  ReplaceQueue({FSM::AC_ENTRY_POINT, FSM::AC_IN, FSM::AC_PARTS_ACTIVE, FSM::AC_ANIMATION, FSM::AC_END});
  FsmActionQueue();
}

// The flag goes into the record as well as onto the prop, so that BeginWork can show the same
// props after a load. EndWork empties the list, so a late event is ignored.
void SlimeCtrl::PartsOnOff(int arrayIndex, bool active) {
  SlimeData& record = Record();
  // The animations of an activity are shared by its spots, and may name a prop that this one lacks.
  if (arrayIndex < 0 || arrayIndex >= std::ssize(record.parts)) return;
  record.parts[arrayIndex] = active;
  const Parts& prop = Spot().parts.at(arrayIndex);
  AttachProp(prop.parts, setting->Attachment(prop.partsParent), active);
}

bool SlimeCtrl::PerformActivityStep(FSM state) {
  SlimeData& record = Record();
  switch (state) {
    case FSM::AC_ENTRY_POINT: SetOffToSpot(); return false;
    case FSM::AC_IN:
      GameManager::Instance->ActivityIn(mStrIndex, record.actStrIndex, record.actStrSubIndex);
      return true;
    case FSM::AC_PARTS_ACTIVE: record.move = MOVE::STOP; return true;
    case FSM::AC_ANIMATION:
      // Only the animation's own event ends this step, so a save that names an unknown one skips it.
      if (!anim->HasState(record.animName)) return true;
      BeginWork();
      return false;
    case FSM::AC_END: EndWork(); return true;
    default: return false;
  }
}

const ActivityCtrl& SlimeCtrl::Spot() const {
  return *GameManager::Instance->mActivityCtrl.at(Record().actStrIndex).at(Record().actStrSubIndex);
}

void SlimeCtrl::SetOffToSpot() {
  const ActivityCtrl& spot = Spot();
  WalkTo(spot.GetNode().Position());

  SlimeData& record = Record();
  record.photoTimingType = PHOTO_TIMING_TYPE::WAIT;
  record.parts = std::vector<bool>(spot.parts.size());
  record.partsIndex = std::vector<int>(spot.parts.size());
  record.animTime = 0;
  record.animName = "";
  // One draw is held against the choices in list order, so their percents work as rising
  // thresholds. With 30 and 100, a draw of 20 takes the first choice, while 45 passes it over and
  // takes the second.
  const int draw = SharedRandom().Int(0, ActivityCtrl::kCertain);
  for (const ActivityAnimData& choice : spot.animData) {
    if (draw >= choice.percent) continue;
    record.animIndex = choice.index;
    record.animName = choice.anim;
    break;
  }
}

// A restored slime comes here too, with the props and the progress that it was saved with.
void SlimeCtrl::BeginWork() {
  OfferPhotoOnEntry();

  const ActivityCtrl& spot = Spot();
  SlimeData& record = Record();
  // Saved flags are kept while the list is fitted to the spot's props; added places start as
  // false.
  record.parts.resize(spot.parts.size());
  record.partsIndex.resize(spot.parts.size());
  for (int i = 0; i < std::ssize(spot.parts); ++i) {
    const Parts& prop = spot.parts[i];
    record.partsIndex[i] = static_cast<int>(prop.parts);
    AttachProp(prop.parts, setting->Attachment(prop.partsParent), false);
  }
  // This needs a pass of its own: if two entries shared a kind, hiding the later one would also
  // hide the prop just shown for the earlier.
  for (int i = 0; i < std::ssize(spot.parts); ++i) {
    if (record.parts[i]) PartsOnOff(i, true);
  }

  PlayState(record.animName, record.animTime);
  record.move = MOVE::ANIMATION;
  // Walking ends anywhere within the stopping distance, so the slime is put exactly on the spot.
  agent->Warp(spot.GetNode().Position());
  GetNode().SetRotation(spot.GetNode().Rotation());
}

void SlimeCtrl::EndWork() {
  for (const Parts& prop : Spot().parts) AttachProp(prop.parts, *partsParent, false);
  setting->GetNode().SetLocalPosition({}).SetLocalRotation(kNoRotation);
  FinishErrand();

  SlimeData& record = Record();
  record.actionMove = false;
  record.move = MOVE::STOP;
  record.animTime = 0;
  record.parts = std::vector<bool>();
  record.partsIndex = std::vector<int>();
  GameManager::Instance->ActivityOut(record.actStrIndex, record.actStrSubIndex);
  // False only queues the state. AC_END returns true, which already leads on to the next step.
  FsmInsertQueue(FSM::RANDOMRUN_AND_IDLE, false);
}

}  // namespace pluvenna
