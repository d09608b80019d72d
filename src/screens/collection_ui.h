// The photo book.
#pragma once

#include "shell/panel_behaviour.h"

namespace pluvenna {

class CollectionUi : public PanelBehaviour {
 public:
  void Initialize() override;
};

}  // namespace pluvenna
