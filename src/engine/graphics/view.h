// A perspective view as a plain value: where the eye is and what it takes in.
#pragma once

#include <array>

#include "base/color.h"

namespace pluvenna {

struct View {
  Vec3 position{};
  Quat rotation = kNoRotation;
  float fieldOfView = 60;  // Vertical.
  float aspect = 1;        // Width over height.
  float nearPlane = 1;
  float farPlane = 1000;
  Color background = kClear;

  // From world space to clip space.
  Mat4 ViewProjection() const;

  // Half the height of the picture at a depth of one unit.
  float HalfHeight() const;

  // The picture runs from (0, 0) at the lower left to (1, 1); z is the depth in front of the eye.
  Vec3 Project(Vec3 point) const;
  Ray RayThrough(Vec2 picturePoint) const;
};

// The six planes around what a view takes in.
class ViewVolume {
 public:
  explicit ViewVolume(const View& view);

  // Never false for a box that shows; may be true for one just outside a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes;
};

}  // namespace pluvenna
