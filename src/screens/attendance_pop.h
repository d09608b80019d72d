// The window of the five-day attendance reward.
#pragma once

#include "shell/fade_behaviour.h"

namespace pluvenna {

class AttendancePop : public FadeBehaviour {
 public:
  void Initialize();
};

}  // namespace pluvenna
