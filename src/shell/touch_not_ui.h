// An overlay that keeps every tap from the island while it shows.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class TouchNotUi : public Component {
 public:
  void Show();
  void Hide();
};

}  // namespace pluvenna
