/*
 * Steps a bare engine in tenths of a second to check how a window's opacity and its node's active
 * state follow Show and Hide.
 */
#include "shell/fade_behaviour.h"

#include <gtest/gtest.h>

#include "content/ui/windows.h"
#include "engine/scene/engine.h"

namespace pluvenna {
namespace {

class Fade : public testing::Test {
 protected:
  Engine engine;
  FadeBehaviour& window = Panel<FadeBehaviour>(engine.Scene(), "window");

  void Run(int tenths) {
    for (; tenths > 0; --tenths) engine.Step(0.1f);
  }
};

TEST_F(Fade, AWindowStaysActiveUntilItHasFadedOut) {
  window.Hide();
  EXPECT_FALSE(window.GetNode().ActiveSelf());
  Run(1);
  window.Show();
  Run(2);
  EXPECT_NEAR(window.canvas->alpha, 0.5f, 1e-4f);

  // Hide takes its first step at once: opacity jumps from 0.5 to full and then down to 0.8. The
  // node must stay active until the fade ends, or the window would vanish abruptly.
  window.Hide();
  EXPECT_FALSE(window.isShow);
  EXPECT_NEAR(window.canvas->alpha, 0.8f, 1e-4f) << "A fade-out starts from full opacity";
  Run(3);
  EXPECT_TRUE(window.GetNode().ActiveSelf());
  Run(3);
  EXPECT_FALSE(window.GetNode().ActiveSelf());
}

TEST_F(Fade, ShowingAgainCancelsAFadeOut) {
  window.Show();
  Run(8);
  window.Hide();
  Run(2);
  window.Show();
  Run(10);
  EXPECT_TRUE(window.GetNode().ActiveSelf());
  EXPECT_EQ(window.canvas->alpha, 1);
}

}  // namespace
}  // namespace pluvenna
