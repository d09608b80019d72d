// The player's one finger and the wheel that stands in for a pinch. Main thread only.
//
// The device and the script player post events; the engine applies them at the start of a frame, and the
// game reads the resulting state. Positions are in canvas units (engine/input/screen.h), but for
// ScreenPosition.
#pragma once

#include <glm/vec2.hpp>

namespace pluvenna {

struct InputEvent {
  enum class Kind { Press, Move, Release, Wheel };

  Kind kind = Kind::Move;
  glm::vec2 position{};
  float notches = 0;  // Of the wheel; positive away from the player, which zooms in and scrolls up.
};

class Input {
 public:
  static void Post(const InputEvent& event);

  // Applies queued events up to the first press or release. The rest wait for later frames, so a quick
  // tap is never lost and a frame never holds both ends of one.
  static void BeginFrame();

  // Forgets the queue and the finger.
  static void Reset();

  static bool Pressed();   // The finger went down this frame.
  static bool Released();  // The finger went up this frame.
  static bool Held();      // The finger is down, from the frame of the press to the one before the release.
  static glm::vec2 Position();
  // The same in the screen's pixels, from the canvas's lower left, for gestures that are judged by how far
  // the finger really travels, whatever the size of the window.
  static glm::vec2 ScreenPosition();
  static glm::vec2 Delta();  // How far the finger was dragged this frame; zero while it is up.
  static float Wheel();      // Notches turned this frame.
};

}  // namespace pluvenna
