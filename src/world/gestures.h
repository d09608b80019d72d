// The arithmetic of the two gestures that move a camera. Positions are canvas units.
#pragma once

#include "base/math.h"

namespace pluvenna {

// The two fingers of a pinch, at one moment.
struct Fingers {
  Vec2 first{};
  Vec2 second{};

  // Side by side and `spread` apart.
  static Fingers Around(Vec2 midpoint, float spread);

  float Spread() const { return glm::distance(first, second); }

  // How far their midpoint lies from the middle of the view, in the camera's own space.
  Vec3 OffsetFromCenter(float fieldOfView) const;
};

// The momentum that a quick drag leaves behind.
class DragInertia {
 public:
  // Notes this frame's step of the drag.
  void Push(Vec2 delta);
  void Release();
  void Stop() { mScrollVelocity = 0; }

  // In canvas units a second. It falls evenly from the last step's to nothing, `duration` after the release.
  Vec2 Velocity(float duration) const;

 private:
  float mScrollVelocity = 0;
  Vec2 mScrollDirection{};
  double mTimeTouchPhaseEnded = 0;
};

}  // namespace pluvenna
