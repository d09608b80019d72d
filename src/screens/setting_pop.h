// The settings window.
#pragma once

#include "shell/panel_behaviour.h"

namespace pluvenna {

class SettingPop : public PanelBehaviour {
 public:
  void Initialize() override;
};

}  // namespace pluvenna
