// The window that describes a present and starts the ad that pays for it.
#pragma once

#include "shell/fade_behaviour.h"

namespace pluvenna {

class Button;
class Image;
class VellText;

class PresentPop : public FadeBehaviour {
 public:
  Image* icon = nullptr;
  VellText* title = nullptr;
  VellText* desc = nullptr;
  Button* button = nullptr;
  Image* buttonImage = nullptr;
  VellText* buttonText = nullptr;
  int index = 0;

  void Initialize(int presentIndex);
  void Refresh();
  // The confirm button.
  void Click();

 private:
  void Showing() override { Refresh(); }
  void Hiding() override;
  void Describe();
};

}  // namespace pluvenna
