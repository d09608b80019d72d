// Base of the windows that a tab of the bottom menu or a button of the top bar opens. They need no
// arguments: each prepares itself from the state of the game.
#pragma once

#include "shell/fade_behaviour.h"

namespace pluvenna {

class PanelBehaviour : public FadeBehaviour {
 public:
  virtual void Initialize() = 0;

  void Open() {
    Setting();
    Initialize();
    Show();
  }
};

}  // namespace pluvenna
