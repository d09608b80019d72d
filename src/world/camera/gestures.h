// The arithmetic of the two gestures that move a camera. Positions are canvas units.
#pragma once

#include <utility>

#include "base/math.h"

namespace pluvenna {

// The two fingers of a pinch, at one moment.
struct Fingers {
  Vec2 first{};
  Vec2 second{};

  // Side by side and `spread` apart.
  static Fingers Around(Vec2 midpoint, float spread);
  // The start and the end of a pinch that opens by `change` about one point, or closes if that is negative.
  static std::pair<Fingers, Fingers> Opening(Vec2 midpoint, float change);

  float Spread() const { return glm::distance(first, second); }

  // How far their midpoint lies from the middle of the view, in the camera's own space.
  Vec3 OffsetFromCenter(float fieldOfView) const;
};

// A drag's distance becomes a pan's as if it were a speed that is kept up for this long. It is not the real
// frame time, or the same drag would pan further the slower the game runs.
inline constexpr float kDragStepSeconds = 1.0f / 60;

// The momentum that a quick drag leaves behind.
class DragInertia {
 public:
  // Watches the finger. Once a frame, while its drags count.
  void Track();
  void Stop() { mScrollVelocity = 0; }

  // The canvas units that the released drag carries on for in this frame. Its speed falls evenly from that of
  // its last step to nothing, `duration` after the release.
  Vec2 Glide(float duration) const;

 private:
  void Push(Vec2 delta);

  float mScrollVelocity = 0;
  Vec2 mScrollDirection{};
  double mTimeTouchPhaseEnded = 0;
  float secondsAtRest = 0;
};

}  // namespace pluvenna
