// Shows the card that stands in for a video ad on a desktop. It lives for the whole run of the application.
//
// The game is paused behind an ad, so the card follows the ad service from the engine's frame signal and not
// from a step of its own.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class Image;
class VellText;

class AdCardUi : public Component {
 public:
  Node* card = nullptr;
  Image* progress = nullptr;
  VellText* status = nullptr;
  // The close button, with the face and the caption that say what closing now would mean.
  Image* buttonFace = nullptr;
  VellText* buttonText = nullptr;

  void Close();

 private:
  void Awake() override;
  void Refresh();
};

}  // namespace pluvenna
