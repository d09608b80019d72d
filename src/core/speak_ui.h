// A speech bubble: one for each slime, and one for the hint of the move mode.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pluvenna {

class SpeakUi : public Component {
 public:
  int slimeIndex = 0;
  std::string slimeStringIndex;
  bool isShow = false;
  // Seconds until the bubble hides.
  float timer = 0;

  void Initialize(const std::string& description);
  void Show(const std::string& description, float time);
  // Shows the bubble as it is.
  void Show();
  void Hide();
};

}  // namespace pluvenna
