#include "device/gl_surface.h"

#include <SDL.h>
#include <fmt/format.h>

#include "base/user_error.h"

#ifdef __SANITIZE_ADDRESS__
// Once the graphics driver has been unloaded, whatever its own variables held looks leaked. Keeping it loaded
// spares the leak check any suppressions, which could hide leaks of ours.
extern "C" int dlclose(void*) { return 0; }

// The leak check finds the size of the driver's thread-local blocks by a guess from where each one lies. For
// one place in 256 it reads a made-up range and crashes after a test has passed. The check scans those blocks
// anyway, as memory that the dynamic linker allocated, so it loses nothing without the guess.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace pluvenna {
namespace {

constexpr int kFirstSide = 64;

SDL_Window* CreateWindow(const std::string& title) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // The window only ever receives finished pictures.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSide, kFirstSide,
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

GlSurface::VideoSystem::VideoSystem(Kind kind) {
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody would read the event that SDL makes of an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself, SDL would fall back to a driver that shows nothing, and the game would run unseen.
    // The player's own SDL_VIDEODRIVER still overrules this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  // A game that is left open all day must let the screen sleep and the desktop keep its effects.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

  if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
  SDL_Quit();
  throw UserError("There is no display to open a window on; start the game from a desktop, or set DISPLAY.");
}

GlSurface::VideoSystem::~VideoSystem() { SDL_Quit(); }

GlSurface::GlSurface(Kind kind, const std::string& title)
    : video(kind),
      window(CreateWindow(title), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
  if (context) return;
  throw UserError(
      fmt::format("OpenGL ES 3.0 is not available; install your graphics driver or libgl1-mesa-dri ({}).",
                  SDL_GetError()));
}

}  // namespace pluvenna
