// A library that the tests preload into the real game, having no display to send it clicks through. It keeps
// tapping the window's corner, which starts the game and does nothing on the island, and prints after every
// frame the seconds that the game has lived through.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// As the engine counts time, however long a busy machine takes over a frame.
constexpr Uint64 kLongestFrameMilliseconds = 333;
// Spares the machine most of the drawing.
constexpr Uint32 kRestMilliseconds = 60;

void PressOrRelease() {
  static bool down = false;
  down = !down;
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = event.button.y = 1;
  SDL_PushEvent(&event);
}

void PrintTimeLived() {
  static Uint64 lastFrame = SDL_GetTicks64();
  static Uint64 lived = 0;
  const Uint64 now = SDL_GetTicks64();
  lived += std::min(now - std::exchange(lastFrame, now), kLongestFrameMilliseconds);
  std::printf("%.3f\n", lived / 1000.0);
  std::fflush(stdout);
}

}  // namespace

// Takes the place of SDL's own: there is nobody to show the picture to.
extern "C" void SDL_GL_SwapWindow(SDL_Window*) {
  PressOrRelease();
  PrintTimeLived();
  SDL_Delay(kRestMilliseconds);
}
