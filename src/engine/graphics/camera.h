// Looks along its node's +z. Screen points are canvas units from the lower left.
#pragma once

#include <cstdint>

#include "base/bitmap.h"
#include "engine/graphics/clearing.h"
#include "engine/graphics/view.h"
#include "engine/scene/roster.h"

namespace pluvenna {

class DrawList;

class Camera : public Rostered<Camera> {
 public:
  float fieldOfView = 60;  // Vertical.
  float nearPlane = 1;
  float farPlane = 1000;
  Color background = Color::Bytes(255, 248, 225);
  // Bit n shows the nodes on layer n.
  std::uint32_t cullingMask = ~0u;
  int depth = 0;
  // Takes pictures only, and never becomes the main camera.
  bool offscreen = false;
  // Whoever follows something with this camera keeps it in view through the scenery.
  Clearing clearing;

  // The camera that the player looks through: of those with the highest `depth`, the one enabled last. Null
  // when there is none.
  static Camera* Main();

  // With the canvas's shape.
  View GetView() const;

  // z is the depth in front of the camera: negative for a point behind it.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;

  // Refills `list` with what this camera sees in a picture of that shape.
  void Collect(DrawList& list, float aspect) const;

  // The world as this camera sees it now, without the interface. Only the background when there is no
  // graphics device.
  Bitmap Render(glm::ivec2 size) const;
};

}  // namespace pluvenna
