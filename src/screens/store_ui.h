// The store.
#pragma once

#include "shell/panel_behaviour.h"

namespace pluvenna {

class StoreUi : public PanelBehaviour {
 public:
  void Initialize() override;
};

}  // namespace pluvenna
