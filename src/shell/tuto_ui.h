// A help panel that shows one of its pages at a time. While it is open, the island takes no taps.
#pragma once

#include <vector>

#include "shell/fade_in_out.h"

namespace pluvenna {

class TutoUi : public FadeInOut {
 public:
  // The pages.
  std::vector<Node*> step;
  int stepValue = 0;

  void Initialize();
  void NextStep() { TurnTo(stepValue + 1); }
  void PreStep() { TurnTo(stepValue - 1); }
  void Close();

 private:
  void Showing() override;
  void Hiding() override;
  void TurnTo(int page);
};

}  // namespace pluvenna
