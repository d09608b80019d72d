// The window that describes a paper income and counts down to its next payout.
#pragma once

#include <string>

#include "shell/fade_behaviour.h"

namespace pluvenna {

class Image;
class VellText;

class PaperPop : public FadeBehaviour {
 public:
  Image* icon = nullptr;
  VellText* title = nullptr;
  VellText* desc = nullptr;
  VellText* timeDesc = nullptr;
  // The row of the paper table, and the same number as a key.
  int index = 0;
  std::string strIndex;

  void Initialize(int row);
  void Refresh();
  void SecondRefresh(float time);

 private:
  void Showing() override;
  void Hiding() override;
};

}  // namespace pluvenna
