// A slime's name tag and heart gauge. The gauge appears when the slime's heart timer has run out; taps fill
// it, and a tap on a full one pays the slime's reward. Each slime has one from the pool; InGameCanvas places
// it.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pluvenna {

class Image;
class RectTransform;
class SlimeCtrl;
class VellText;
struct SlimeData;

class SpeakHeartUi : public Component {
 public:
  int index = 0;
  std::string strIndex;

  RectTransform* rect = nullptr;
  Image* heartIcon = nullptr;
  VellText* slimetitle = nullptr;
  Node* heartObj = nullptr;
  Node* heartButton = nullptr;

  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }
  void HeartShow();
  void HeartHide();

  // The name tag shows for as long as the slime is in focus.
  void Focusing();
  void FocusingRel();

  // A tap on the heart: focuses the slime, or counts as a heart tap if it is in focus already.
  void Click();
  void ClickAction();

  // Adds the slime's reward to the player's hearts, and sends it flying from here to the counter.
  void PayReward() const;

  // For a part of the bubble that should count as the slime itself.
  void ClickDown();
  void ClickUp();
  void Drag() {}

 private:
  SlimeCtrl& Slime() const;
  void ShowGauge(const SlimeData& record);
  void Fill(SlimeData& record);
  void PayOut(SlimeData& record);
  void Speak(const SlimeData& record) const;

  // The slime has spoken during this focus.
  bool firstClickCheck = false;
};

}  // namespace pluvenna
