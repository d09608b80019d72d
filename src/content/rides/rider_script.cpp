/*
 * Writes the list of steps that takes one rider from the entry onto a seat and back again. Each
 * place in the list is a marker node under `marks`, and the steps hold pointers to these, so the
 * markers must live as long as the order is in use. The order of the steps is the order of the
 * visit: enter, look, crouch, leap, ride, leap back, leave.
 */
#include "content/rides/rider_script.h"

#include <cmath>

#include "engine/scene/node.h"

namespace pluvenna {
namespace {

// A leap is a chain of short straight glides along a parabola.
constexpr int kLeapSegments = 8;
constexpr float kSegmentSeconds = 0.09f;
constexpr float kLeapHeight = 0.8f;
constexpr float kCrouchSeconds = 0.45f;

// Yaw 0 looks along +z and 90 along +x; height is ignored.
float YawOf(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

class ScriptWriter {
 public:
  ScriptWriter(std::vector<BuildingActionData>& steps, Node& marks) : steps(steps), marks(marks) {}

  Node* Mark(Vec3 position) const { return &marks.AddChild("mark").SetPosition(position); }

  // The eight glides take 0.09 s each, 0.72 s in all. The height term is 0 at both ends and peaks
  // at kLeapHeight halfway. The remainder picks the shorter way round: from 170 to -170 it gives
  // 20 degrees, not -340.
  void Leap(Vec3 from, Vec3 to, float landingYaw) const {
    const float heading = YawOf(to - from);
    Vec3 last = from;
    for (int segment = 1; segment <= kLeapSegments; ++segment) {
      const float progress = static_cast<float>(segment) / kLeapSegments;
      const Vec3 point = Lerp(from, to, progress) + kUp * kLeapHeight * 4.0f * progress * (1 - progress);
      // The rider turns in the second half of the leap. A glide lasts its squared length over its speed.
      const float yaw =
          heading + std::remainder(landingYaw - heading, 360.0f) * SmoothStep(0.4f, 1, progress);
      steps.push_back({.type = FSM::BD_ACTION_POINT,
                       .obj = Mark(point),
                       .vec = {0, yaw, 0},
                       .speed = SqrLength(point - last) / kSegmentSeconds});
      last = point;
    }
  }

 private:
  std::vector<BuildingActionData>& steps;
  Node& marks;
};

}  // namespace

BuildingOrder WriteRiderScript(int index, Node& seat, Vec3 entry, const std::string& greeting, Node& marks) {
  BuildingOrder order{index, &seat};
  std::vector<BuildingActionData>& steps = order.actionData;
  const ScriptWriter writer(steps, marks);
  const Vec3 fullSize(1);

  steps.push_back({.type = FSM::BD_ENTRY_POINT, .obj = writer.Mark(entry)});
  steps.push_back({.type = FSM::BD_LOOKAT, .obj = writer.Mark(seat.Position())});
  if (!greeting.empty()) steps.push_back({.type = FSM::BD_SPEAK, .speakText = greeting});
  steps.push_back({.type = FSM::BD_DELAY, .speed = kCrouchSeconds});
  // The seat's place is read now, not during the ride, so the script has to be written while the
  // seat is at rest.
  writer.Leap(entry, seat.Position(), YawOf(seat.Forward()));

  steps.push_back({.type = FSM::BD_PARENT_READY, .vec = fullSize});
  steps.push_back({.type = FSM::BD_PARENT_START, .vec = fullSize});
  steps.push_back({.type = FSM::BD_PARENT_END});

  // The landing yaw equals the heading, so the rider does not turn on the way out.
  writer.Leap(seat.Position(), entry, YawOf(entry - seat.Position()));
  steps.push_back({.type = FSM::BD_INSERT_HEART});
  steps.push_back({.type = FSM::BD_SLIME_FSM, .slimeFsm = FSM::RANDOMRUN_AND_IDLE});
  return order;
}

}  // namespace pluvenna
