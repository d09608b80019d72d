// Runs the intro scene.
#pragma once

#include <memory>

#include "engine/scene/single.h"

namespace pluvenna {

class AnimatorController;

class IntroManager : public Component, public Single<IntroManager> {
 public:
  // Destroyed by the island once it has started.
  Node* introObj = nullptr;
  // The animations of the intro's slimes.
  std::shared_ptr<const AnimatorController> animController;
};

}  // namespace pluvenna
