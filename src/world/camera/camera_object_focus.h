// Base of the world objects, other than slimes, that the camera can focus.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class CameraObjectFocus : public Component {
 public:
  // The object is active.
  bool isShow = false;

  // The camera has ended its focus on this object.
  virtual void MoveModeEnd() {}

 protected:
  void OnEnable() override { isShow = true; }
  void OnDisable() override { isShow = false; }
};

}  // namespace pluvenna
