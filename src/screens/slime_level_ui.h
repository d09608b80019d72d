// The panel that hatches slimes and levels them up.
#pragma once

#include <vector>

#include "shell/panel_behaviour.h"

namespace pluvenna {

class SlimeLevelList;

class SlimeLevelUi : public PanelBehaviour {
 public:
  std::vector<SlimeLevelList*> mOrderList;

  void Initialize() override;
};

}  // namespace pluvenna
