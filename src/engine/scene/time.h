// The game's own time, advanced by the Engine. It stands still while the application is paused.
#pragma once

#include <cstdint>

namespace pluvenna {

class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kLongestFrame = 1.0f / 3;

  // Seconds that this frame covers; kPhysicsStep inside a physics step.
  static float Delta() { return delta; }

  // Seconds since the engine started.
  static double Now() { return now; }

  static std::uint64_t Frame() { return frame; }

 private:
  friend class Engine;

  static inline float delta = 0;
  static inline double now = 0;
  static inline std::uint64_t frame = 0;
};

}  // namespace pluvenna
