#include "world/objects/building_ctrl.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/tween.h"

namespace pluvenna {
namespace {

// The ride appears as its purchase burst peaks.
constexpr float kGrowthDelay = 5.5f;
constexpr float kGrowthTime = 0.3f;
constexpr float kRestAfterGrowth = 0.7f;

int CountSteps(const BuildingOrder& seat, std::initializer_list<FSM> types) {
  int count = 0;
  for (const BuildingActionData& step : seat.actionData) {
    count += std::count(types.begin(), types.end(), step.type);
  }
  return count;
}

bool LacksItsObject(const BuildingActionData& step) {
  using enum FSM;
  const FSM type = step.type;
  return !step.obj && (type == BD_ENTRY_POINT || type == BD_ACTION_POINT || type == BD_ACTION_POINT_ANIM ||
                       type == BD_LOOKAT);
}

// What would strand the rider of this seat; empty when nothing would.
std::string_view FindFault(const BuildingOrder& seat) {
  using enum FSM;
  const std::vector<BuildingActionData>& steps = seat.actionData;
  if (steps.empty() || !steps.front().obj) return "does not begin at a place";
  if (steps.front().type == BD_ACTION_POINT_ANIM) return "begins with a step that needs one before it";
  if (steps.back().type != BD_SLIME_FSM) return "does not end by sending its rider back to wander";
  if (std::any_of(steps.begin(), steps.end(), LacksItsObject)) return "has a step without its target";
  if (CountSteps(seat, {BD_OBJECT_PARENT, BD_LOOKAT_START, BD_LOOKAT_STOP}) > 0) {
    return "has a step that never ends";
  }
  // A second meeting point would step the whole party each time one of them reached it.
  if (CountSteps(seat, {BD_IN, BD_PARENT_READY}) != 1) return "does not have exactly one meeting point";
  if (!seat.parent && CountSteps(seat, {BD_PARENT_READY, BD_PARENT_START}) > 0) {
    return "has nothing to sit on";
  }
  return {};
}

}  // namespace

void BuildingCtrl::Initialize(int rideIndex, int buildIndex, Vec3 pos, Quat rot) {
  index = rideIndex;
  mBuildIndex = buildIndex;
  GetNode().SetPosition(pos).SetRotation(rot);
}

// A ride is shown only once it is built, or rising: a second purchase reply, or the settlement of a price
// held for it, finds it so and leaves it to grow once, to its own size.
void BuildingCtrl::Create() {
  if (GetNode().ActiveSelf()) return;
  Show();
  StartRoutine(CreateAction(GetNode().LocalScale()));
}

Routine BuildingCtrl::CreateAction(Vec3 oriScale) {
  GetNode().SetLocalScale(0);
  co_await Seconds(kGrowthDelay);
  const auto grow = [this, oriScale](float share) { GetNode().SetLocalScale(oriScale * share); };
  co_await Tween(kGrowthTime, grow);
  co_await Seconds(kRestAfterGrowth);
  // This starts the ride's animations again from their first state.
  Hide();
  Show();
}

void BuildingCtrl::CheckStepLists(int seats) const {
  if (std::ssize(order) != seats) {
    throw std::invalid_argument(
        fmt::format("Ride {} has {} step lists for {} seats.", index, order.size(), seats));
  }
  for (const BuildingOrder& seat : order) {
    if (const std::string_view fault = FindFault(seat); !fault.empty()) {
      throw std::invalid_argument(fmt::format("Seat {} of ride {} {}.", seat.index, index, fault));
    }
  }
}

}  // namespace pluvenna
