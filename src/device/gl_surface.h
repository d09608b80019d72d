// An SDL window with an OpenGL ES 3.0 context, which is current for as long as it lives. One at a time.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace pluvenna {

class GlSurface {
 public:
  enum class Kind {
    Shown,
    Offscreen,  // Needs no display, and is only there for its context.
  };

  // Throws a UserError when there is no display for a shown one, or no OpenGL ES 3.0.
  explicit GlSurface(Kind kind, const std::string& title = {});

  // A shown one starts hidden, so that its owner can size it first.
  SDL_Window* Native() const { return window.get(); }

 private:
  struct VideoSystem {
    explicit VideoSystem(Kind kind);
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem();
  };

  VideoSystem video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace pluvenna
