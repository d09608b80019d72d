/*
 * Moves the marker under the pointer and sends the focused slime to a ride on release. A press on
 * the marker sets CameraController's `mSlimeFocus`, and while that holds, each Update runs Drag,
 * which casts a ray, moves the marker, redraws the arc and judges the ride. Release comes before
 * Drag in Update because it acts on the `hitBuildIndex` and `hitBuildMove` that the previous frame
 * left.
 */
#include "core/slime/slime_move_ctrl.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/speak_ui.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "holders/data_manager.h"
#include "world/camera/camera_controller.h"
#include "world/objects/building_ctrl.h"
#include "world/objects/water_material_switcher.h"

namespace pluvenna {
namespace {

// Places in DataManager's marker materials.
enum MarkerLook { kNormal, kRed, kGreen };

constexpr float kRayLength = 100000;
constexpr float kRideAreaReach = 0.2f;
constexpr int kArcPoints = 25;
// The last of the 25 points lies at 24 * 0.0417 = 1.0008, just past the end, so Swing limits the
// share of the angle.
constexpr float kArcStep = 0.0417f;
// The arc's centre lies below the middle of its chord, by the chord's length less this.
constexpr float kArcCenterRise = 2;
constexpr float kDashesPerUnit = 2;

// Turns one vector into another at an even pace, while its length changes evenly too.
Vec3 Swing(Vec3 from, Vec3 to, float fraction) {
  const Vec3 start = Normalized(from);
  const Vec3 end = Normalized(to);
  // Parallel or opposite vectors give no axis to turn about, so these are blended in a straight
  // line.
  if (Normalized(glm::cross(start, end)) == Vec3(0)) return Lerp(from, to, fraction);
  // Rounding can push the dot product slightly past 1, where acos yields NaN.
  const float angle = Degrees(std::acos(std::clamp(glm::dot(start, end), -1.0f, 1.0f)));
  return AngleAxis(angle * Clamp01(fraction), glm::cross(start, end)) * start *
         Lerp(glm::length(from), glm::length(to), fraction);
}

// The first three tags count wherever they are hit; a "Building" counts only where the point is
// within reach of the building navigation area.
bool IsDropTarget(const Node& object, Vec3 point) {
  if (object.tag == "Pot" || object.tag == "Gargo" || object.tag == SlimeMoveCtrl::kRideTag) return true;
  const NavMesh& mesh = *NavSurface::CurrentMesh();
  return object.tag == "Building" &&
         mesh.SamplePosition(point, kRideAreaReach, GameManager::mBuildingNavLayer);
}

void Wear(Renderer& marker, MarkerLook look) {
  marker.material = DataManager::Instance->mSlimeSelectMat[look];
}

}  // namespace

void SlimeMoveCtrl::Show(Vec3 createPos) {
  GameManager::Instance->mSlimeMoveSpeakUi->Show();
  GetNode().SetActive(true);
  trs->SetPosition(createPos);
  DrawArc(createPos, {});
}

void SlimeMoveCtrl::Hide() {
  GetNode().SetActive(false);
  GameManager::Instance->mSlimeMoveSpeakUi->Hide();
}

void SlimeMoveCtrl::SlimeNormalChange() { Wear(*render, kNormal); }
void SlimeMoveCtrl::SlimeRedChange() { Wear(*render, kRed); }
void SlimeMoveCtrl::SlimeGreenChange() { Wear(*render, kGreen); }

void SlimeMoveCtrl::Start() {
  Collider& collider = *GetNode().Get<Collider>();
  collider.pointerPressed.Subscribe(*this, [] { CameraController::Instance->mSlimeFocus = true; });
}

void SlimeMoveCtrl::Update() {
  const CameraController& camera = *CameraController::Instance;
  if (camera.mSlimeFocus && Input::Released()) Release();
  // Cleared after Release has read it and before Drag judges anew, so a target from an earlier
  // frame cannot linger.
  hitBuildMove = false;
  if (camera.mSlimeFocus) Drag();
}

void SlimeMoveCtrl::Release() {
  CameraController::Instance->mSlimeFocus = false;
  SlimeNormalChange();
  SlimeCtrl* slime = CameraController::Instance->mSlime;
  if (!hitBuildMove || !slime) return;
  slime->MoveBuilding(KeyOf(hitBuildIndex));
  slime->MoveModeEnd();
}

void SlimeMoveCtrl::Drag() {
  const GameManager& game = *GameManager::Instance;
  const Ray ray = CameraController::Instance->cam->ScreenPointToRay(Input::Position());
  const std::optional<RaycastHit> hit = Input::Held() ? Raycast(ray, kRayLength, game.layer) : std::nullopt;
  if (!hit) return SlimeNormalChange();

  Node& object = hit->collider->GetNode();
  // Here the marker and its arc stay where they were, and a release sends the slime nowhere.
  if (object.tag == kWaterTag || object.tag == "BackgroundObstacle") return;
  trs->SetPosition(hit->point);
  DrawArc(hit->point, upPos);

  const BuildingCtrl* ride = IsDropTarget(object, hit->point) ? object.GetInParents<BuildingCtrl>() : nullptr;
  if (!ride) return SlimeNormalChange();
  hitBuildIndex = ride->index;
  hitBuildMove = game.IsBuildingInsert(hitBuildIndex);
  Wear(*render, hitBuildMove ? kGreen : kRed);
}

void SlimeMoveCtrl::DrawArc(Vec3 point, Vec3 lift) const {
  const CameraController& camera = *CameraController::Instance;
  if (!camera.mSlime) return;
  const Vec3 start = camera.mSlime->GetNode().Position();
  const Vec3 end = point + upPos;
  const float chord = glm::distance(start, end);
  // With level ends 10 apart, the centre lies 8 below the middle and the radius is about 9.4, so
  // the arc peaks about 1.4 above the chord.
  const Vec3 center = (start + end) / 2.0f - kUp * (chord - kArcCenterRise);

  LineRenderer& line = *camera.line;
  line.SetEnabled(true);
  // Truncation keeps the count whole: a chord of 7.6 gives 7 * 2 = 14.
  line.properties.Set("_RepeatCount", std::trunc(chord) * kDashesPerUnit);
  line.positions.resize(kArcPoints);
  for (int i = 0; i < kArcPoints; ++i) {
    line.positions[i] = center + Swing(start + lift - center, end - center, kArcStep * static_cast<float>(i));
  }
}

}  // namespace pluvenna
