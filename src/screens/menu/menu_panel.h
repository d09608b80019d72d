// Base of the four panels behind the tabs of the bottom menu. A panel keeps no state but its rows: every
// redraw reads the game's records again.
#pragma once

#include "shell/panel_behaviour.h"
#include "world/audio_manager.h"

namespace pluvenna {

class MenuPanel : public PanelBehaviour {
 public:
  // Holds the rows.
  Node* parent = nullptr;

  // Clears the panel's badge and redraws every row.
  virtual void Refresh() = 0;

  // Unlike a window's, it has no guard.
  void Close() {
    PlayUiButtonSound();
    Hide();
  }

 protected:
  void Showing() override { Refresh(); }
};

}  // namespace pluvenna
