// Passes the pointer's acts on the collider of its own node to a slime.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class SlimeCtrl;

class SlimeInputCtrl : public Component {
 public:
  SlimeCtrl* slime = nullptr;

 private:
  void Start() override;
};

}  // namespace pluvenna
