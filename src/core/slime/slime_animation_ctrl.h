// Receives the events of the fusion clips, which have no effect on the slime. It sits beside the skin's
// animator.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class SlimeCtrl;

class SlimeAnimationCtrl : public Component {
 public:
  SlimeCtrl* slime = nullptr;

  void FusionReceiveActionEnd() {}
  void FusionSendEnd() {}
  void FusionActionEnd() {}

 private:
  void Start() override;
};

}  // namespace pluvenna
