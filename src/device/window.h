// The game's window on the desktop. The application owns it, and a Display draws into it.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "device/gl_surface.h"

union SDL_Event;

namespace pluvenna {

class Window {
 public:
  // Without a size it is as tall a portrait as fits the desktop comfortably. Throws a UserError when there
  // is no display or no OpenGL ES 3.0.
  explicit Window(const std::string& title, std::optional<glm::ivec2> size = {});

  // Takes what has happened since the last call. The mouse goes to Input's queue as the one finger.
  void PollEvents();

  // The same, after sleeping until something happens or the time is up.
  void WaitForEvents(int milliseconds);

  // By the close button, an interrupt or a termination signal.
  bool CloseRequested() const { return closeRequested; }
  bool Minimized() const { return minimized; }

  glm::ivec2 PixelSize() const;

  // Waits for the screen's refresh where the driver can.
  void ShowBackBuffer();

 private:
  void Take(const SDL_Event& event);
  glm::vec2 ToCanvas(int x, int y) const;

  GlSurface surface;
  bool closeRequested = false;
  bool minimized = false;
};

// Hands `url` to the desktop's browser, and says whether that worked.
bool OpenInBrowser(const std::string& url);

}  // namespace pluvenna
