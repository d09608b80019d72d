// A slime's queue of states, and the states of its everyday life: wandering, being selected and skill poses.
#include "base/random.h"
#include "core/game_manager.h"
#include "core/slime/slime_anim.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/speak_heart_ui.h"
#include "engine/navigation/nav_agent.h"
#include "holders/data_manager.h"

namespace pluvenna {
namespace {

constexpr float kIdleSeconds = 3.5f;
constexpr float kRestAfterSkillSeconds = 2;
constexpr float kLongestSkillDelay = 2.5f;
constexpr int kHighestWanderDraw = 100;
constexpr float kYawToCamera = 180;
constexpr float kYawToHorizon = 0;

// Ties a skill to the state that holds its pose, the state that ends it, the animation and the
// direction to face.
struct SkillPose {
  SKILL_TYPE skill;
  FSM wait;
  FSM waitEnd;
  const char* animation;
  float yaw;
};

constexpr std::array<SkillPose, 3> kSkillPoses{{
    {SKILL_TYPE::RAIN, FSM::RAIN_SKILL_WAIT, FSM::RAIN_SKILL_WAIT_END, SLIMEANIM::JUMP_LOOP, kYawToCamera},
    {SKILL_TYPE::SHOOTING, FSM::SHOOT_SKILL_WAIT, FSM::SHOOT_SKILL_WAIT_END, SLIMEANIM::SHOOTING_STAR,
     kYawToHorizon},
    {SKILL_TYPE::WIND, FSM::WIND_SKILL_WAIT, FSM::WIND_SKILL_WAIT_END, SLIMEANIM::WIND_RAY, kYawToHorizon},
}};

// Searches the table by whichever field the caller names, so one function serves lookups by skill
// and by wait state. Looking up `wait` with RAIN_SKILL_WAIT gives the first row; a value with no
// row gives null.
template <class Field>
const SkillPose* FindPose(Field SkillPose::*field, Field wanted) {
  for (const SkillPose& pose : kSkillPoses) {
    if (pose.*field == wanted) return &pose;
  }
  return nullptr;
}

// Tells whether a state can be performed. FsmActionQueue leaves one that can't at the front of the
// queue, where it blocks the states behind it until the queue is cleared.
bool HasAction(FSM state) {
  if (IsRideStep(state)) {
    return state != FSM::BD_OBJECT_PARENT && state != FSM::BD_LOOKAT_START && state != FSM::BD_LOOKAT_STOP;
  }
  // These ranges rely on the order of the FSM enum: a state added between two bounds counts as
  // performable and needs a case in PerformLifeStep.
  return IsActivityStep(state) || (state >= FSM::CREATE && state <= FSM::DESELECT) ||
         (state >= FSM::RAIN_SKILL_WAIT && state <= FSM::IDLE_TRIGGER);
}

// Draws from 0 to 100 inclusive, as the upper bound of Int is left out. With randomIdle at 30, the
// draws 0 to 30 mean a walk, which is 31 chances in 101.
bool FeelsLikeWalking() {
  return SharedRandom().Int(0, kHighestWanderDraw + 1) <= DataManager::Instance->mGlobalBlanceData.randomIdle;
}

}  // namespace

// With `action` set, the front of the queue runs, which is the new state only if the queue was
// empty.
void SlimeCtrl::FsmInsertQueue(FSM fsm, bool action) {
  Record().fsm.push_back(fsm);
  if (action) FsmActionQueue();
}

// The pending delay goes too, or its timer would later advance a queue it was not meant for.
void SlimeCtrl::FsmClearQueue() {
  GameManager::Instance->CancelFSMDelay(mStrIndex);
  Record().fsm.clear();
}

void SlimeCtrl::FsmActionExit(FSM state) {
  if (state == FSM::BD_DELAY) agent->SetEnabled(true);
}

// Takes the next state from the queue and performs it, calling itself for as long as steps return
// true. A step that returns false ends the chain, and a timer or another caller has to resume it.
void SlimeCtrl::FsmActionQueue() {
  SlimeData& record = Record();
  // Comes before the test for an empty queue, so a slime whose last step was a delay still gets
  // its agent enabled.
  FsmActionExit(record.state);
  if (record.fsm.empty()) return;

  const FSM state = peekState = record.fsm.front();
  if (HasAction(state)) {
    // The state is removed and recorded before it is performed. A step may replace the whole
    // queue, and a later pop would then drop the first new state; steps also read the record's
    // state.
    record.fsm.pop_front();
    record.state = state;
    const bool goesOn = IsRideStep(state)       ? PerformRideStep(state)
                        : IsActivityStep(state) ? PerformActivityStep(state)
                                                : PerformLifeStep(state);
    if (goesOn) FsmActionQueue();
  }
  targetMov = record.move;
}

// Waits a random 0 to 2.5 seconds before the pose, so slimes under the same skill don't all strike
// it together. The delay is set after the clearing, which would cancel it. A skill without a pose
// leaves the queue empty.
void SlimeCtrl::SkillEffectWait(SKILL_TYPE type) {
  FsmClearQueue();
  if (const SkillPose* pose = FindPose(&SkillPose::skill, type)) FsmInsertQueue(pose->wait, false);
  StepAfter(SharedRandom().Float(0, kLongestSkillDelay));
}

// Also cancels a pose that is still waiting for its delay.
void SlimeCtrl::SkillEffectWaitEnd(SKILL_TYPE type) {
  FsmClearQueue();
  if (const SkillPose* pose = FindPose(&SkillPose::skill, type)) FsmInsertQueue(pose->waitEnd, true);
}

// A slime that is not wandering keeps its queue, so a tap does not interrupt what it is doing.
void SlimeCtrl::Select() {
  if (IsWandering(Record().state)) SwitchTo(FSM::SELECT);
}

void SlimeCtrl::Deselect() {
  if (Record().state == FSM::SELECT) SwitchTo(FSM::DESELECT);
}

void SlimeCtrl::BuildingOut() { SwitchTo(FSM::PRODUCT_CHANGE); }

bool SlimeCtrl::PerformLifeStep(FSM state) {
  switch (state) {
    case FSM::CREATE:
      Record().move = MOVE::STOP;
      FsmInsertQueue(FSM::RANDOM_RUN, false);
      FsmInsertQueue(FSM::RANDOM_AND_IDLE, false);
      return true;
    case FSM::IDLE:
      Stand(SLIMEANIM::IDLE);
      StepAfter(kIdleSeconds);
      return false;
    case FSM::RANDOM_RUN: WalkTo(GameManager::Instance->RandomMapLocation()); return false;
    case FSM::RANDOM_AND_IDLE:
      // The state queues itself again behind its choice, which keeps the wandering going. If the
      // draw is against walking, the queue becomes IDLE, RANDOM_AND_IDLE: the slime rests 3.5
      // seconds and draws again.
      ReplaceQueue({FeelsLikeWalking() ? FSM::RANDOM_RUN : FSM::IDLE, FSM::RANDOM_AND_IDLE});
      return true;
    case FSM::RANDOMRUN_AND_IDLE: ReplaceQueue({FSM::RANDOM_RUN, FSM::RANDOM_AND_IDLE}); return true;
    case FSM::SELECT:
      Record().move = MOVE::STOP;
      HoldYaw(kYawToCamera);
      return false;
    case FSM::DESELECT: ReplaceQueue({FSM::IDLE, FSM::RANDOM_RUN, FSM::RANDOM_AND_IDLE}); return true;
    case FSM::RAIN_SKILL_WAIT:
    case FSM::SHOOT_SKILL_WAIT:
    case FSM::WIND_SKILL_WAIT: {
      // Dereferenced without a test because each of these three states has a row in kSkillPoses;
      // another wait state added here needs its row too.
      const SkillPose& pose = *FindPose(&SkillPose::wait, state);
      Stand(pose.animation);
      HoldYaw(pose.yaw);
      return false;
    }
    case FSM::RAIN_SKILL_WAIT_END:
    case FSM::SHOOT_SKILL_WAIT_END:
    case FSM::WIND_SKILL_WAIT_END:
      ReplaceQueue({FSM::IDLE_TRIGGER, FSM::RANDOM_RUN, FSM::RANDOM_AND_IDLE});
      return true;
    case FSM::IDLE_TRIGGER:
      Stand(SLIMEANIM::IDLE);
      StepAfter(kRestAfterSkillSeconds);
      agent->SetEnabled(true);
      return false;
    default: return false;
  }
}

// Only fills the queue. A step that calls it returns true to start the first new state, while code
// outside a step uses SwitchTo.
void SlimeCtrl::ReplaceQueue(std::initializer_list<FSM> states) {
  FsmClearQueue();
  Record().fsm = states;
}

void SlimeCtrl::SwitchTo(FSM state) {
  ReplaceQueue({state});
  FsmActionQueue();
}

void SlimeCtrl::WalkTo(Vec3 point) {
  PlayAnimation(walkType);
  destination = point;
  Record().move = MOVE::RUN;
}

void SlimeCtrl::Stand(std::string_view animation) {
  PlayAnimation(animation);
  Record().move = MOVE::STOP;
}

// The agent lets go at once, or it would go on turning the slime until the next physics step.
void SlimeCtrl::HoldYaw(float yaw) {
  agent->ResetPath();
  GetNode().SetRotation(Euler(0, yaw, 0));
}

// The delay is filed under the slime's index, which is how FsmClearQueue finds and cancels it.
// Clear the queue first and call this afterwards.
void SlimeCtrl::StepAfter(float seconds) {
  GameManager::Instance->FSMDelay(mStrIndex, seconds, Owned(*this, [this] { FsmActionQueue(); }));
}

// Ends a ride's errand with a newly drawn walk and the reward. The heart gauge is left alone,
// since only a tap on a full one empties it.
void SlimeCtrl::FinishErrand() {
  GameManager& game = *GameManager::Instance;
  walkType = GameManager::GetSlimeWalkType();
  game.ActionEnd(mStrIndex);
  game.mSpeakHeartUi.at(mStrIndex)->PayReward();
}

}  // namespace pluvenna
