/*
 * Checks three small scene components on a bare engine that is stepped by hand, so that every
 * angle and event can be worked out beforehand. The spinner is measured frame by frame, the drag
 * control first through its own methods and then through posted input, and the animation relay by
 * the order in which its handlers are heard.
 */
#include <gtest/gtest.h>

#include "device/display.h"
#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "world/objects/animation_event_ctrl.h"
#include "world/objects/drag_rotate_ctrl.h"
#include "world/objects/rotate_object.h"

namespace pluvenna {
namespace {

TEST(RotateObject, WaitsForItsDelayAndThenEasesUpToSpeed) {
  Engine engine;
  Node& node = engine.Scene().AddChild();
  auto& spinner = node.Add<RotateObject>();
  spinner.RotateOffset = {0, 8, 0};
  spinner.m_delay = 2;
  const auto turnOfNextFrame = [&] {
    const Quat before = node.Rotation();
    engine.Step(0.25f);
    // The turn relative to the frame before, so that earlier frames do not add to it.
    return EulerAngles(glm::inverse(before) * node.Rotation()).y;
  };

  // Seven frames of 0.25 s stay short of the delay of 2 s, and the eighth reaches it. From there
  // each frame closes a quarter of the gap to 8: first 0 + 8 / 4 = 2, then 2 + 6 / 4 = 3.5.
  for (int frame = 1; frame < 8; ++frame) EXPECT_EQ(turnOfNextFrame(), 0);
  EXPECT_NEAR(turnOfNextFrame(), 2, 0.01f);
  EXPECT_NEAR(turnOfNextFrame(), 3.5f, 0.01f);
  for (int frame = 0; frame < 40; ++frame) turnOfNextFrame();
  EXPECT_NEAR(turnOfNextFrame(), 8, 0.01f);
}

TEST(DragRotateCtrl, TheNearSideFollowsTheFingerEitherWayUp) {
  Engine engine;
  auto& drag = engine.Scene().AddChild().Add<DragRotateCtrl>();
  drag.cam = &engine.Scene().AddChild();
  drag.target = &engine.Scene().AddChild();
  for (float roll : {0, 180}) {
    drag.target->SetRotation(Euler(0, 0, roll));
    // The finger goes 100 to the right in two moves, at 0.7 degrees each, which makes 70 in all.
    // The rise of 90 must not tilt the target, and a target on its head must not turn the other
    // way.
    drag.OnBeginDrag({200, 0});
    drag.OnDrag({240, 30});
    drag.OnDrag({300, 90});
    EXPECT_LT(glm::distance(drag.target->Forward(), Euler(0, -70, 0) * kForward), 1e-4f) << roll;
  }
}

TEST(DragRotateCtrl, TurnsByThePixelsThatTheFingerTravelsOnTheScreen) {
  Engine engine;
  const Display halfTheCanvas(glm::ivec2(540, 960));
  auto& drag = engine.Scene().AddChild().Add<DragRotateCtrl>();
  drag.cam = &engine.Scene().AddChild();
  drag.target = &engine.Scene().AddChild();
  PointerHandler& handler = drag;
  const auto finger = [](InputEvent::Kind kind, Vec2 canvas) {
    // The handlers get no position, so the event must have been taken up by Input before they are
    // called.
    Input::Post({kind, canvas});
    Input::BeginFrame();
  };
  finger(InputEvent::Kind::Press, {200, 900});
  handler.OnPointerDown();
  finger(InputEvent::Kind::Move, {300, 960});
  handler.OnPointerDrag();
  // 100 units of canvas are 50 pixels on this display, and 50 * 0.7 = 35 degrees.
  EXPECT_LT(glm::distance(drag.target->Forward(), Euler(0, -35, 0) * kForward), 1e-4f)
      << "50 pixels to the right";
}

TEST(AnimationEventCtrl, PassesEachEventToItsOwnHandlers) {
  Engine engine;
  std::string heard;
  engine.Scene().Instantiate([&](Node& node) {
    auto& animation = node.Add<Animation>();
    animation.Add("Wave", 1).Event(0.1f, "Call2").Event(0.2f, "Call");
    animation.autoPlay = "Wave";
    auto& relay = node.Add<AnimationEventCtrl>();
    relay.callback.Subscribe(node, [&] { heard += "1"; });
    relay.callback2.Subscribe(node, [&] { heard += "2"; });
  });
  // One long step passes both events, which must still come in order of time: "Call2" at 0.1 s
  // before "Call" at 0.2 s.
  engine.Step(0.3f);
  EXPECT_EQ(heard, "21");
}

}  // namespace
}  // namespace pluvenna
