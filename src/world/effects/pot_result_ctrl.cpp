/*
 * Carries a prize along a half sine arc. Action chooses the landing point, works out the flight
 * time and turns the prize that way; Update then moves it each frame until its progress reaches 1.
 */
#include "world/effects/pot_result_ctrl.h"

#include <cmath>

#include "base/random.h"
#include "core/game_manager.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "world/camera/camera_controller.h"

namespace pluvenna {
namespace {

constexpr float kLandingRadius = 4;
constexpr int kMostDraws = 30;
// Behind and to the right it keeps this much further to the side.
constexpr float kFirstQuadrantInset = 0.12f;

}  // namespace

// A press on the prize must not drag the camera.
void PotResultCtrl::Start() {
  Collider* collider = GetNode().Get<Collider>();
  if (!collider) return;
  collider->pointerPressed.Subscribe(*this, [] {
    if (!GameManager::Instance->ShowingUi()) CameraController::Instance->mUiClickStart = true;
  });
}

void PotResultCtrl::Action(Vec3 pos) {
  action = true;
  jumpStartPos = pos;
  jumpEndPos = LandingPoint();
  jumpDeltaTime = 0;
  // Counting the height in gives even a jump on the spot a duration, which Update divides by. With
  // the default height and speed that is 3.5 / 5 = 0.7 seconds, and a landing 4 away takes 1.5.
  const float jumpDistance = glm::distance(jumpStartPos, jumpEndPos) + jumpHeight;
  jumpTotalTime = jumpDistance / jumpSpeed;
  // The target is level with the start, so the prize turns without tilting.
  GetNode().SetPosition(pos).LookAt({jumpEndPos.x, pos.y, jumpEndPos.z});
}

Vec3 PotResultCtrl::RandomOffset() const {
  Random& random = SharedRandom();
  const int quadrant = random.Int(0, 4);
  // The inset raises the least x in quadrant 0 from 0.33 to 0.45, which is 1.8 instead of 1.32
  // once scaled by the landing radius.
  const float x = random.Float(randMin + (quadrant == 0 ? kFirstQuadrantInset : 0), randMax);
  const float z = random.Float(randMin, randMax);
  return {quadrant % 2 == 0 ? x : -x, 0, quadrant < 2 ? z : -z};
}

Vec3 PotResultCtrl::LandingPoint() const {
  const NavMesh& ground = *NavSurface::CurrentMesh();
  const int firstPiece = GameManager::Instance->mBG1NavLayer;
  // An aim may have no ground within reach, so new offsets are drawn, up to a limit that keeps the
  // search from running on where there is none.
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const Vec3 aim = jumpStartPos + RandomOffset() * kLandingRadius;
    if (const auto point = ground.SamplePosition(aim, kLandingRadius, firstPiece)) return *point;
  }
  return jumpStartPos;
}

void PotResultCtrl::Update() {
  if (!action) return;
  jumpDeltaTime += Time::Delta();
  const float progress = jumpDeltaTime / jumpTotalTime;
  action = progress < 1;
  const Vec3 lift = kUp * std::sin(progress * kPi) * jumpHeight;
  // The last step rarely hits 1 exactly, and past 1 the sine would push the prize below its path,
  // so it is set on the landing point itself.
  GetNode().SetPosition(action ? Lerp(jumpStartPos, jumpEndPos, progress) + lift : jumpEndPos);
}

}  // namespace pluvenna
