// The window that pays for the time the player was away.
#pragma once

#include "shell/fade_behaviour.h"

namespace pluvenna {

class AwayPop : public FadeBehaviour {
 public:
  // `time` is the absence in seconds.
  void Initialize(float time);
};

}  // namespace pluvenna
