// One of the three present boxes on the island. A tap opens the present window for it.
#pragma once

#include "world/offers/floating_offer.h"

namespace pluvenna {

class Animator;

class PresentCtrl : public FloatingOffer {
 public:
  static constexpr const char* kShowState = "Show";
  static constexpr const char* kHideState = "Hide";

  int index = 0;
  // The burst in which it vanishes.
  Node* effect = nullptr;
  // May be null.
  Animator* anim = nullptr;

  void Show();
  // Vanishes in its burst, and cannot be tapped meanwhile.
  void Hide();
  // Is gone at once.
  void ObjHide();

 private:
  void ShowOffer() override;

  Task vanishing;
};

}  // namespace pluvenna
