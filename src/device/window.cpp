/*
 * Puts the game's surface on the desktop and turns SDL's events into the engine's input. The
 * constructor sizes, centres and dresses the window before showing it. From then on, polling and
 * waiting both drain SDL's queue through Take, which posts mouse events in canvas coordinates and
 * updates the flags that the owner reads.
 */
#include "device/window.h"

#include <SDL.h>

#include "base/assets.h"
#include "device/svg.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace pluvenna {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr glm::ivec2 kUsualSize{540, 960};
constexpr glm::ivec2 kIconSize{128};
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;

glm::ivec2 FittingSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kUsualSize;
  return Letterbox(glm::vec2(desktop.w, desktop.h) * kShareOfDesktop).size;
}

void SetIcon(SDL_Window* window) {
  Bitmap icon = RasterizeSvg(ReadAsset("sprites/window_icon.svg"), kIconSize);
  // The surface borrows the pixels of `icon`, which must live until it is freed. SDL keeps its own
  // copy for the window.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.size.x, icon.size.y, 32, icon.size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

Window::Window(const std::string& title, std::optional<glm::ivec2> size)
    : surface(GlSurface::Kind::Shown, title) {
  SDL_Window* window = surface.Native();
  const glm::ivec2 chosen = size.value_or(FittingSize());
  // Set before the size, so that SDL holds the chosen size to it as well.
  SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
  SDL_SetWindowSize(window, chosen.x, chosen.y);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SetIcon(window);
  SDL_ShowWindow(window);
  SDL_GL_SetSwapInterval(1);
  // Nothing is ever typed, so no input method should pop up.
  SDL_StopTextInput();
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

void Window::WaitForEvents(int milliseconds) {
  // Given no event to fill, SDL leaves the one that woke it in the queue, where PollEvents finds
  // it.
  SDL_WaitEventTimeout(nullptr, milliseconds);
  PollEvents();
}

void Window::Take(const SDL_Event& event) {
  using Kind = InputEvent::Kind;
  switch (event.type) {
    case SDL_QUIT: closeRequested = true; break;
    // The flag is read afresh on any window event, so no pairs of minimize and restore need
    // tracking.
    case SDL_WINDOWEVENT: minimized = SDL_GetWindowFlags(surface.Native()) & SDL_WINDOW_MINIMIZED; break;
    case SDL_MOUSEMOTION: Input::Post({Kind::Move, ToCanvas(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEWHEEL:
      Input::Post({Kind::Wheel, ToCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Input knows a single finger, so the other buttons are dropped.
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Input::Post({event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                   ToCanvas(event.button.x, event.button.y)});
      break;
  }
}

// The mouse is reported in the desktop's points from the upper left, which need not be pixels.
glm::vec2 Window::ToCanvas(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(surface.Native(), &points.x, &points.y);
  // Turns the y axis upward and aims at the middle of a point: in a window 960 points tall, y = 0
  // becomes 959.5 and y = 959 becomes 0.5.
  return Letterbox(points).ToCanvas({x + 0.5f, points.y - y - 0.5f});
}

// On a dense display this exceeds the window's size in points, so it must not be mixed with mouse
// positions.
glm::ivec2 Window::PixelSize() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(surface.Native(), &pixels.x, &pixels.y);
  return pixels;
}

void Window::ShowBackBuffer() { SDL_GL_SwapWindow(surface.Native()); }

bool OpenInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace pluvenna
