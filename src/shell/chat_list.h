// One row of the chat feed. It fades in, stays and fades out on timers that the top bar advances.
#pragma once

#include "engine/scene/node.h"

namespace pluvenna {

class CanvasGroup;
class Image;
class VellText;

class ChatList : public Component {
 public:
  static constexpr float showTime = 1.2f;
  static constexpr float delayTime = 4.7f;
  static constexpr float hideTime = 0.6f;

  VellText* desc = nullptr;
  Image* icon = nullptr;
  CanvasGroup* canvas = nullptr;
  // Fading in or staying, as opposed to fading out or gone.
  bool isShow = false;

  // Also moves the row to the top of the column.
  void Show();
  void Hide() { Fade(false, hideTime); }

  // These stop a fade where it stands.
  void ForceShow() { Fade(true, 0); }
  void ForceHide() { Fade(false, 0); }

  void ObjShow() { GetNode().SetActive(true); }
  void ObjHide() { GetNode().SetActive(false); }

  void Advance(float seconds);

 private:
  void Fade(bool in, float seconds);

  // What is left of the fade, and of the stay.
  float timer = 0;
  float delayTimer = 0;
};

}  // namespace pluvenna
