// The night and the falling stars of the shooting-star skill.
// EffectManager starts it. It is inactive between uses, and ends the skill itself when its time is up.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class ShootingStarEffectCtrl : public Component {
 public:
  // Starts the whole timeline.
  void Show();
  // Starts the ending at once.
  void Hide();
};

}  // namespace pluvenna
