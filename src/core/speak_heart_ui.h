// The bubble over a slime that carries its name tag and its heart gauge.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pluvenna {

class SpeakHeartUi : public Component {
 public:
  // The slime's kind and key.
  int index = 0;
  std::string strIndex;

  void Show();
  void Hide();
  void HeartShow();
  void HeartHide();
  // Show and hide the name tag.
  void Focusing();
  void FocusingRel();
  // The heart tap on the focused slime.
  void ClickAction();
};

}  // namespace pluvenna
