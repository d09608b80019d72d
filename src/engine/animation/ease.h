// The shapes of a move between two keys.
#pragma once

namespace pluvenna {

enum class Ease {
  Smooth,   // Starts and ends gently.
  Linear,   // Keeps one pace.
  In,       // Speeds up, like a fall.
  Out,      // Slows down, like a throw.
  Back,     // Overshoots a little and settles.
  Elastic,  // Overshoots and wobbles, like jelly.
  Bounce,   // Hits the key and rebounds.
  Step,     // Holds the old value until the key's time.
  Spline,   // Flows through the keys without stopping at them, for routes.
};

// Maps a fraction in [0, 1] to progress. Every shape starts at 0 and ends at 1.
float Eased(Ease ease, float fraction);

}  // namespace pluvenna
