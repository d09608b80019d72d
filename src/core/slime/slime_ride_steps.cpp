// A slime's way through the script of its seat on a ride.
#include "core/game_manager.h"
#include "core/slime/slime_anim.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/speak_ui.h"
#include "engine/navigation/nav_agent.h"
#include "world/objects/building_ctrl.h"

namespace pluvenna {

// Picks the seat through FreeSeat and leaves the rest to JoinRide; an index that is not among the
// rides throws from at().
void SlimeCtrl::MoveBuilding(const std::string& buildingIndex) {
  const GameManager& game = *GameManager::Instance;
  JoinRide(buildingIndex, game.FreeSeat(game.mBuilding.data.at(buildingIndex)));
}

// Books the slime onto the ride and starts the seat's script. The record must name the ride and
// the seat before Seat() is called below, because Seat() finds the script through those two
// fields.
void SlimeCtrl::JoinRide(const std::string& buildingIndex, int seat) {
  BuildingData& ride = GameManager::Instance->mBuilding.data.at(buildingIndex);
  SlimeData& record = Record();
  record.moveType = MOVE_TYPE::BUILDING;
  record.actionMove = true;
  record.buildIndex = std::stoi(buildingIndex);
  record.buildStrIndex = buildingIndex;
  record.buildingFsmIndex = 0;
  record.buildingOrder = seat;
  ride.moveSlime.Add(mStrIndex, true);
  ++ride.useSlimeCount;

  // Clearing also cancels a pending delay, which would otherwise push the new script on too early.
  // The steps go in without running, so the first one starts only when the whole script is queued.
  FsmClearQueue();
  for (const BuildingActionData& step : Seat().actionData) FsmInsertQueue(step.type, false);
  FsmActionQueue();
}

// Runs one step of the seat's script. True means the next step follows in the same call; false
// means the queue rests until something calls FsmActionQueue again. With a script of
// BD_ENTRY_POINT, BD_SPEAK, BD_IN, the walk waits at place 0, and a later call runs places 1 and 2
// together.
bool SlimeCtrl::PerformRideStep(FSM state) {
  GameManager& game = *GameManager::Instance;
  SlimeData& record = Record();
  const std::vector<BuildingActionData>& script = Seat().actionData;
  // The queue holds only the step types, so this counter finds the data that belongs to each. It
  // must advance once for every ride step taken from the queue, or later steps would read the
  // wrong entry.
  const int place = record.buildingFsmIndex++;
  const BuildingActionData& step = script.at(place);

  switch (state) {
    case FSM::BD_ENTRY_POINT: WalkTo(step.obj->Position()); return false;
    case FSM::BD_ACTION_POINT:
      PrepareGlide(step, SLIMEANIM::IDLE);
      ForceInit(step.speed, step.vec);
      return false;
    case FSM::BD_ACTION_POINT_ANIM:
      // The animation comes from the entry before this one, so this step cannot open a script: at
      // place 0 the lookup throws.
      PrepareGlide(step, script.at(place - 1).animationName);
      ForceInit(step.speed);
      return false;
    case FSM::BD_SPEAK:
      record.move = MOVE::STOP;
      game.mSpeakUi.at(mStrIndex)->Show(step.speakText, SpeakUi::kLineSeconds);
      return true;
    case FSM::BD_DELAY:
      Stand(walkType);
      // For a delay, `speed` holds seconds.
      StepAfter(step.speed);
      return false;
    case FSM::BD_LOOKAT:
      destination = step.obj->Position();
      TurnTowards(destination, 1);
      return true;
    case FSM::BD_IN:
      // A finished walk or glide would otherwise end again and carry the rider past the meeting point.
      record.move = MOVE::STOP;
      game.BuildingIn(mStrIndex, record.buildStrIndex);
      return false;
    case FSM::BD_PARENT_READY:
      TakeSeat(step, SLIMEANIM::IDLE);
      game.BuildingReady(mStrIndex, record.buildStrIndex);
      return false;
    case FSM::BD_PARENT_START:
      TakeSeat(step, SLIMEANIM::RIDES_IDLE);
      game.BuildingStart(mStrIndex, record.buildStrIndex);
      // The photo check reads the record's state, which FsmActionQueue has already set to
      // BD_PARENT_START.
      OfferPhotoOnEntry();
      return false;
    case FSM::BD_PARENT_END: LeaveSeat(); return true;
    case FSM::BD_OUT:
      record.actionMove = false;
      game.BuildingOut(record.buildStrIndex);
      return false;
    case FSM::BD_INSERT_HEART: FinishErrand(); return true;
    // Drops whatever is left of the script; returning true starts the new state at once.
    case FSM::BD_SLIME_FSM: ReplaceQueue({step.slimeFsm}); return true;
    default: return false;
  }
}

// Looked up afresh from the record on each call, so it is valid only after JoinRide has filled in
// the ride and the seat.
const BuildingOrder& SlimeCtrl::Seat() const {
  return GameManager::Instance->mBuildingCtrl.at(Record().buildStrIndex)->order.at(Record().buildingOrder);
}

// Sets up a forced move to the step's object. The agent's old path is dropped so that it does not
// compete with the glide; the caller then starts the move with ForceInit.
void SlimeCtrl::PrepareGlide(const BuildingActionData& step, std::string_view animation) {
  PlayAnimation(animation);
  destination = step.obj->Position();
  Record().move = MOVE::FORCE_RUN;
  agent->ResetPath();
}

// Hangs the slime on the seat's parent node and zeroes its local position and rotation, so it
// moves with the ride. Here `vec` is the rider's scale, while BD_ACTION_POINT hands the same field
// to ForceInit.
void SlimeCtrl::TakeSeat(const BuildingActionData& step, std::string_view animation) {
  Stand(animation);
  agent->ResetPath();
  DropJump();
  GetNode().SetParent(*Seat().parent, Keep::Local);
  GetNode().SetLocalPosition({}).SetLocalRotation(kNoRotation).SetLocalScale(step.vec);
}

void SlimeCtrl::LeaveSeat() {
  Record().move = MOVE::STOP;
  Record().actionMove = false;
  // Keeping the world transform leaves the slime where the ride let it go instead of making it
  // jump.
  GetNode().SetParent(*GameManager::Instance->mSlimeParent, Keep::World);
  // The seat's size is not the slime's to keep.
  GetNode().SetLocalScale(1);
  // The picture was offered for the time in the seat, so the offer ends with it.
  WithdrawPhoto();
}

}  // namespace pluvenna
