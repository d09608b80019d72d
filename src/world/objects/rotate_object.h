// A decorative spinner that eases up to its speed. The speed is per frame, so it follows the frame rate.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace pluvenna {

class RotateObject : public Component {
 public:
  // The Euler degrees a frame that it reaches.
  Vec3 RotateOffset{};
  // Seconds from waking until it starts.
  float m_delay = 0;

 private:
  void Awake() override;
  void Update() override;

  Vec3 RotateMulti{};
  double m_Time = 0;
};

}  // namespace pluvenna
