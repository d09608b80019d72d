// The panel of photo mode: the shutter while the focused slime's photo moment lasts, and then how the
// registration of the picture went. GameManager fades it in and out and takes the picture.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class Animation;
class Image;
class VellText;

class PhotoModeCtrl : public Component {
 public:
  static constexpr const char* kShutterShowClip = "PhotoButtonShow";
  static constexpr const char* kShutterHideClip = "PhotoButtonHide";

  // Plays the shutter button's two clips.
  Animation* anim = nullptr;
  // The hint that stands in for the shutter.
  Node* waitObj = nullptr;
  VellText* waitText = nullptr;
  Node* closeObj = nullptr;
  VellText* resultText = nullptr;
  Image* flashImage = nullptr;
  // The whole shot, and within it the picture that was cut from it.
  Image* captureImage = nullptr;
  Image* pictureImage = nullptr;

  // While it is open, the island ignores taps.
  bool isShow = false;
  // The shutter has been pressed since the panel was opened.
  bool isCapture = false;
  // The kind and the slot of the picture.
  int slimeIndex = 0;
  int collectionIndex = 0;

  void Initialize(int slime, int collection);
  void Show();
  void Hide();

  // The shutter and the close button. Neither works during a fade.
  void Cature();
  void Close();

  // Says how the registration went, and lets the player leave.
  void ShowOutcome(bool success) const;

 private:
  void SecondRefresh(float timer);
  void ShowShutter(bool shown);

  // The shutter is shown.
  bool animState = false;
  bool click = false;
};

}  // namespace pluvenna
