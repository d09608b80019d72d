// What a slime's movement mode does in each physics step: walking with its jumps, and gliding.
#include <cmath>

#include "base/enum_names.h"
#include "base/log.h"
#include "base/random.h"
#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"

namespace pluvenna {
namespace {

// The share of the remaining turn that a jumping slime makes in a second.
constexpr float kJumpTurnRate = 3;
constexpr float kRandomLocationLift = 0.6f;
constexpr int kRandomLocationDraws = 100;
constexpr float kNextActionSeconds = 1.2f;

// Dropping x and z and normalizing again leaves only the turn about the vertical axis, which keeps
// a slime upright.
Quat YawOnly(Quat rotation) { return glm::normalize(Quat(rotation.w, 0, rotation.y, 0)); }

}  // namespace

void SlimeCtrl::FixedUpdate() {
  SlimeData* record = FindRecord();
  if (!record) return;
  switch (record->move) {
    case MOVE::STOP:
      agent->SetEnabled(false);
      // A slime that is stopped in the air still comes down on the other side.
      if (jump) ContinueJump();
      break;
    case MOVE::RUN:
    case MOVE::SLIME_TARGET_RUN: Run(); break;
    case MOVE::FORCE_RUN:
      agent->SetEnabled(false);
      ForceRun();
      break;
    // Saved at each physics step, so that BeginWork can resume the clip from here after a load.
    case MOVE::ANIMATION: record->animTime = anim->NormalizedTime(); break;
    case MOVE::SLIME_TARGET_LOOK:
    case MOVE::SELECT: break;
  }
}

void SlimeCtrl::Run() {
  // A jump under way comes before anything else, because StartJump has switched the agent off and
  // only ContinueJump switches it on again.
  if (jump) {
    TurnTowards(jump->endPos, Time::Delta() * kJumpTurnRate);
    ContinueJump();
  } else if (const std::optional<OffMeshLinkData> link = agent->CurrentOffMeshLink()) {
    StartJump(link->endPos);
  } else {
    Walk();
  }
}

void SlimeCtrl::ForceInit(float speed, Vec3 rot) {
  StartGlide(speed);
  targetRot = Euler(0, rot.y, 0);
  GetNode().SetLocalRotation(YawOnly(GetNode().Rotation()));
}

void SlimeCtrl::ForceInit(float speed) {
  StartGlide(speed);
  TurnTowards(destination, 1);
}

void SlimeCtrl::ForceRun() {
  glide.forceTime += Time::Delta();
  // Checked before the division below: a glide with no distance or no speed has a total time of 0
  // and must end here.
  if (glide.forceTime >= glide.forceTotalTime) {
    GetNode().SetPosition(destination);
    FsmActionQueue();
    return;
  }
  const float progress = glide.forceTime / glide.forceTotalTime;
  // The turn starts from the current rotation each time, so the growing progress is a share of
  // what remains, not of the whole turn.
  if (targetRot) TurnTo(*targetRot, progress);
  GetNode().SetPosition(Lerp(glide.forceStartPos, destination, progress));
}

Vec3 SlimeCtrl::GetRandomLocation() const {
  const NavMesh& mesh = *NavSurface::CurrentMesh();
  const NavMesh::Triangulation ground = mesh.Triangulate();
  const int lastTriangle = static_cast<int>(ground.indices.size()) - 3;
  const auto drawCorner = [&] {
    return ground.vertices[ground.indices[SharedRandom().Int(0, lastTriangle)]];
  };

  Vec3 corner{};
  for (int draw = 0; draw < kRandomLocationDraws; ++draw) {
    const glm::ivec3 other = drawCorner();
    corner = drawCorner();
    // Whole-number x and z must both differ between the two corners. Corners at x 3.2 and 3.8
    // count as the same and are drawn again; after the last try, the latest corner is used
    // regardless.
    if (other.x != static_cast<int>(corner.x) && other.z != static_cast<int>(corner.z)) break;
  }
  Log("Random location on the navigation mesh: {}", mesh.SamplePosition(corner, 0).has_value());
  return corner + kUp * kRandomLocationLift;
}

Vec3 SlimeCtrl::RandomNavmeshLocation(float radius) const {
  const Vec3 point = GetNode().Position() + SharedRandom().InsideUnitSphere() * radius;
  return NavSurface::CurrentMesh()->SamplePosition(point, radius, agent->GetAreaMask()).value_or(Vec3(0));
}

// The callback is taken by value so that the coroutine owns it during the wait.
Routine SlimeCtrl::FrameNextAction(std::function<void()> callback) {
  co_await Seconds(kNextActionSeconds);
  callback();
}

void SlimeCtrl::Walk() {
  const SlimeData& record = Record();
  // Only RUN steers towards `destination`; a SLIME_TARGET_RUN goes straight to the arrival check.
  if (record.move == MOVE::RUN) {
    agent->SetEnabled(true);
    if (agent->IsOnNavMesh()) {
      agent->isStopped = false;
      agent->SetDestination(destination);
      if (const PathStatus status = agent->GetPathStatus(); status != PathStatus::PathComplete) {
        // A random walker gives up a destination that it cannot fully reach, while any other state
        // logs the problem and carries on.
        if (record.state == FSM::RANDOM_RUN) return SwitchTo(FSM::RANDOMRUN_AND_IDLE);
        Log("<color=red> {} : {} : {}</color>", mIndex, NameOf(status), EnumName(record.state));
      }
    }
  }
  // Standing still is not enough, as a slime that has yet to set off has no velocity either; the
  // remaining distance must be small too.
  const bool atRest = !agent->HasPath() || agent->Velocity() == Vec3(0);
  if (atRest && agent->RemainingDistance() <= agent->stoppingDistance) FsmActionQueue();
}

void SlimeCtrl::StartJump(Vec3 endPos) {
  const Vec3 position = GetNode().Position();
  // With the default height 0.6 and speed 2, a gap of 3 takes (3 + 0.6) / 2 = 1.8 seconds.
  jump = Jump{position, endPos, (glm::distance(position, endPos) + jumpHeight) / jumpSpeed};
  Record().isJump = true;
  Record().jumpEndPos = endPos;
  TurnTowards(endPos, Time::Delta() * kJumpTurnRate);
  agent->isStopped = true;
  // The jump moves the node itself, so the agent is off until the landing.
  agent->SetEnabled(false);
}

void SlimeCtrl::ContinueJump() {
  jump->jumpDeltaTime += Time::Delta();
  const float progress = jump->jumpDeltaTime / jump->jumpTotalTime;
  if (progress < 1) {
    // The sine is 0 at both ends and 1 halfway, where the lift equals jumpHeight.
    const float lift = std::sin(progress * kPi) * jumpHeight;
    GetNode().SetPosition(Lerp(jump->jumpStartPos, jump->endPos, progress) + kUp * lift);
    return;
  }
  // The end position is read before DropJump, which destroys the jump, and the agent must be on
  // again before it completes the link.
  GetNode().SetPosition(jump->endPos);
  DropJump();
  agent->SetEnabled(true);
  agent->CompleteOffMeshLink();
  agent->isStopped = false;
}

void SlimeCtrl::DropJump() {
  jump.reset();
  Record().isJump = false;
}

void SlimeCtrl::TurnTowards(Vec3 point, float fraction) {
  // Height is ignored, and a point straight above or below gives no direction, so the slime keeps
  // its facing.
  const Vec3 ahead = (point - GetNode().Position()) * Vec3(1, 0, 1);
  if (Normalized(ahead) != Vec3(0)) TurnTo(LookRotation(ahead), fraction);
}

void SlimeCtrl::TurnTo(Quat rotation, float fraction) {
  GetNode().SetLocalRotation(YawOnly(Slerp(GetNode().Rotation(), rotation, fraction)));
}

void SlimeCtrl::StartGlide(float speed) {
  DropJump();
  const Vec3 position = GetNode().Position();
  // `destination` must be set beforehand. At speed 8, a distance of 4 takes 16 / 8 = 2 seconds and
  // a distance of 2 only half a second.
  glide = {position, speed > 0 ? SqrLength(destination - position) / speed : 0};
}

}  // namespace pluvenna
