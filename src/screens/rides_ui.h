// The panel that sells rides.
#pragma once

#include "shell/panel_behaviour.h"

namespace pluvenna {

class RidesUi : public PanelBehaviour {
 public:
  void Initialize() override;
};

}  // namespace pluvenna
