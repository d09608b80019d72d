/*
 * Checks how posted events are dealt out to frames, and how a window's pixels map onto the canvas.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "base/math.h"
#include "engine/input/screen.h"

namespace pluvenna {
namespace {

using enum InputEvent::Kind;

TEST(Input, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
  // The input state is static, so it would otherwise carry over from an earlier test.
  Input::Reset();
  for (const InputEvent& event :
       {InputEvent{Move, {5, 5}}, {Press, {10, 10}}, {Move, {30, 10}}, {Release, {40, 10}}}) {
    Input::Post(event);
  }
  // This frame stops after the press, at (10, 10), and leaves the move and the release to the next
  // one, whose delta is 40 - 10 = 30.
  Input::BeginFrame();
  EXPECT_TRUE(Input::Pressed() && Input::Held() && !Input::Released());
  EXPECT_EQ(Input::Position(), Vec2(10, 10));
  EXPECT_EQ(Input::Delta(), Vec2(0));

  Input::BeginFrame();
  EXPECT_TRUE(Input::Released() && !Input::Held() && !Input::Pressed());
  EXPECT_EQ(Input::Delta(), Vec2(30, 0));

  Input::Post({Release, {40, 10}});
  Input::BeginFrame();
  EXPECT_FALSE(Input::Released()) << "A release without a press is no event";
}

TEST(Letterbox, CentresTheCanvasInAWindowOfAnyShape) {
  const struct {
    glm::ivec2 window, size, origin;
  } cases[] = {{{540, 960}, {540, 960}, {0, 0}},
               {{1920, 960}, {540, 960}, {690, 0}},
               {{270, 1000}, {270, 480}, {0, 260}}};
  // In a window of 1920 by 960 the height decides: the canvas is 540 wide, which leaves (1920 -
  // 540) / 2 = 690 on its left.
  for (const auto& [window, size, origin] : cases) {
    const Letterbox box(window);
    EXPECT_EQ(box.size, size);
    EXPECT_EQ(box.ToCanvas(origin), Vec2(0));
    EXPECT_EQ(box.ToCanvas(origin + size), kCanvasSize);
  }
}

}  // namespace
}  // namespace pluvenna
