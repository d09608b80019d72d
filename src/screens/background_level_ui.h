// The panel that opens the island's next piece.
#pragma once

#include "shell/panel_behaviour.h"

namespace pluvenna {

class BackgroundLevelUi : public PanelBehaviour {
 public:
  void Initialize() override;
};

}  // namespace pluvenna
