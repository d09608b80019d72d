// The paper airplane, which circles over the island.
#pragma once

#include "world/camera_object_focus.h"

namespace pluvenna {

class PaperAirplaineCtrl : public CameraObjectFocus {
 public:
  void Show();
};

}  // namespace pluvenna
