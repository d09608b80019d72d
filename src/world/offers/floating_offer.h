// Base of the presents and the paper items: things on the island that take the camera's focus when tapped.
#pragma once

#include "world/camera/camera_object_focus.h"
#include "world/camera/tap_detector.h"

namespace pluvenna {

class Collider;

class FloatingOffer : public CameraObjectFocus {
 public:
  Collider* collider = nullptr;

  // Takes the focus, unless it has it already or photo mode is open.
  void TouchDown();
  void MoveModeEnd() override;

 private:
  void Awake() override;
  bool IsFocused() const;

  // Brings up whatever of the interface belongs to the offer.
  virtual void ShowOffer() = 0;

  TapDetector touch{*this, [this] { TouchDown(); }};
};

}  // namespace pluvenna
