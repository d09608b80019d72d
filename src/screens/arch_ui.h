// The achievements screen.
#pragma once

#include "shell/panel_behaviour.h"

namespace pluvenna {

class ArchUi : public PanelBehaviour {
 public:
  void Initialize() override;
};

}  // namespace pluvenna
