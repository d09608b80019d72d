// Builds the navigation mesh as if the whole island were open, whatever is shown at the time.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pluvenna {

class NavSurface;

class NavmeshCtrl : public Component {
 public:
  NavSurface* mSurface = nullptr;
  // Switched on for the build, and back to how they were after it.
  std::vector<Node*> onOffObj;
  // Switched off for the build, and on after it.
  std::vector<Node*> OffObj;
  // Switched on for the build, and off after it.
  std::vector<Node*> onObj;

  void Action();
};

}  // namespace pluvenna
