// Base of a panel that cross-fades each of its graphics, and whose buttons are dead while it does.
// A new fade first completes the one under way.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pluvenna {

class Button;
class Graphic;

class FadeInOut : public Component {
 public:
  float timeFade = 0.6f;
  float hideTimeFade = 0.5f;

  // Collects the graphics and the buttons. Comes before the first Show.
  void Setting();
  void Show();
  void Hide();

 protected:
  virtual void Showing() {}
  virtual void Hiding() {}
  virtual void ShowHalf() {}
  virtual void HideHalf() {}
  virtual void ShowEnd() {}
  virtual void HideEnd() {}

 private:
  void CompletePendingCalls();
  void FinishShowing();
  void FinishHiding();
  void LockButtons();
  void UnlockButtons();

  std::vector<Graphic*> showTarget;
  std::vector<Button*> buttons;
  // Whether each button was enabled before the fade.
  std::vector<bool> buttonFlag;
  Task showFunc, showHalfFunc, hideFunc, hideHalfFunc;
};

}  // namespace pluvenna
