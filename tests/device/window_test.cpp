/*
 * Pushes made-up SDL events and checks what the window reports as input and as a request to close.
 */
#include "device/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace pluvenna {
namespace {

void Click(Uint8 button, int x, int y) {
  SDL_Event event{
      .button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}};
  SDL_PushEvent(&event);
}

TEST(Window, ReportsTheLeftButtonInCanvasUnitsAndARequestToClose) {
  // Must come before the window is created, as the driver is chosen when video starts.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // The picture is 270 by 480, with a bar of 100 on either side.
  Window window("Test", glm::ivec2(470, 480));
  Input::Reset();

  Click(SDL_BUTTON_RIGHT, 200, 200);
  Click(SDL_BUTTON_LEFT, 110, 20);
  window.PollEvents();
  Input::BeginFrame();
  EXPECT_TRUE(Input::Pressed());
  // A pixel is 4 canvas units, measured from its centre: (110.5 - 100) * 4 = 42. Upward, y is 1920
  // - 20.5 * 4 = 1838.
  EXPECT_NEAR(Input::Position().x, 42, 0.1f);
  EXPECT_NEAR(Input::Position().y, 1838, 0.1f);
  EXPECT_FALSE(window.CloseRequested());

  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  window.WaitForEvents(1000);
  EXPECT_TRUE(window.CloseRequested());
  Input::Reset();
}

}  // namespace
}  // namespace pluvenna
