/*
 * Converts between world points and picture points, and tests boxes against six planes taken from
 * the view's own projection matrix.
 */
#include "engine/graphics/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace pluvenna {

Mat4 View::ViewProjection() const {
  const Quat toEye = glm::conjugate(rotation);
  return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearPlane, farPlane) *
         Compose(toEye * -position, toEye, Vec3(1));
}

float View::HalfHeight() const { return std::tan(Radians(fieldOfView) / 2); }

Vec3 View::Project(Vec3 point) const {
  const Vec3 local = glm::conjugate(rotation) * (point - position);
  // Avoids dividing by zero for a point level with the eye. One behind it gets a negative z and
  // mirrored x and y, so callers must look at z first.
  if (local.z == 0) return {0.5f, 0.5f, 0};
  return {Vec2(local) / (Vec2(aspect, 1) * HalfHeight() * local.z * 2.0f) + 0.5f, local.z};
}

Ray View::RayThrough(Vec2 picturePoint) const {
  const Vec2 slope = (picturePoint * 2.0f - 1.0f) * Vec2(aspect, 1) * HalfHeight();
  return {position, rotation * glm::normalize(Vec3(slope, 1))};
}

ViewVolume::ViewVolume(const View& view) {
  const Mat4 rows = glm::transpose(view.ViewProjection());
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space keeps what lies between -w and w on each axis, so the matrix's last row plus or
    // minus another gives a plane that faces inward.
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool ViewVolume::Touches(const Bounds& bounds) const {
  if (bounds.Empty()) return false;
  const Vec4 center(bounds.Center(), 1);
  const Vec3 half = bounds.Size() / 2.0f;
  return std::ranges::all_of(planes, [&](Vec4 plane) {
    // Tests the corner farthest along the plane's normal: with a reach of 1, a centre 0.5 outside
    // still passes.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

}  // namespace pluvenna
