// The paper boat, which sails round the island.
#pragma once

#include "world/camera_object_focus.h"

namespace pluvenna {

class PaperBoatCtrl : public CameraObjectFocus {
 public:
  void Show();
};

}  // namespace pluvenna
