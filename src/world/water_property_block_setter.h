// Gives every water surface of the scene the same look.
#pragma once

#include "engine/scene/single.h"

namespace pluvenna {

class Renderer;

class WaterPropertyBlockSetter : public Component, public Single<WaterPropertyBlockSetter> {
 public:
  // Applies the look to the water surfaces again, and to `render`.
  void SetUpWater(Renderer& render);
};

}  // namespace pluvenna
