// Pictures of single models, such as list icons.
#pragma once

#include "base/bitmap.h"
#include "base/math.h"

namespace pluvenna {

class Node;

struct PortraitPose {
  glm::ivec2 size{256};
  // The camera's angles; at zero it looks along +z.
  float pitch = 15;
  float yaw = 0;
  float fieldOfView = 12;
  // The share of the picture's width or height that stays free on each side.
  float margin = 0.05f;
};

// What shows on `model` and below it, by daylight on a clear background, as large as fits. `model` may be
// inactive, which keeps it out of the scene. The picture is clear when there is no graphics device.
Bitmap RenderPortrait(const Node& model, const PortraitPose& pose = {});

}  // namespace pluvenna
