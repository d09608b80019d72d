// The dusk and the blossoms of the wind skill.
// EffectManager starts it. It is inactive between uses, and ends the skill itself when its time is up.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class WindLightEffectCtrl : public Component {
 public:
  // Starts the whole timeline.
  void Show();
  // Starts the ending at once.
  void Hide();
};

}  // namespace pluvenna
