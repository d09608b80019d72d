// One of the three present boxes on the island.
#pragma once

#include "world/camera_object_focus.h"

namespace pluvenna {

class PresentCtrl : public CameraObjectFocus {
 public:
  int index = 0;

  void Show();
  // Vanishes in a burst; ObjHide does so at once.
  void Hide();
  void ObjHide();
};

}  // namespace pluvenna
