// Base of every pop-up window and menu panel: fades in when shown, and is deactivated once it has faded out.
// Windows live as long as their scene. The opener calls the window's Initialize, then Show.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class CanvasGroup;

// Takes the group's alpha from one value to another, a step in every frame from the present one on.
Routine FadeAlpha(CanvasGroup& group, float from, float to, float seconds);

class FadeBehaviour : public Component {
 public:
  float timeFade = 0.6f;
  float hideTimeFade = 0.5f;
  CanvasGroup* canvas = nullptr;
  // Open, or on its way there.
  bool isShow = false;

  // Has nothing to collect, unlike that of FadeInOut: the scene links the one group that fades.
  void Setting() {}

  void Show();
  void Hide();

  // The close button: acts once, and not while another of the window's buttons is at work.
  void Close();

 protected:
  // Called before the fade starts.
  virtual void Showing() {}
  virtual void Hiding() {}

  // Guards the window's buttons against a second press. The window's Initialize clears it.
  bool click = false;

 private:
  Routine FadeIn();
  Routine FadeOut();

  Task routine;
};

}  // namespace pluvenna
