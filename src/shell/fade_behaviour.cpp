#include "shell/fade_behaviour.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "world/audio_manager.h"

namespace pluvenna {

void FadeBehaviour::Show() {
  GetNode().SetActive(true);
  isShow = true;
  canvas->alpha = 0;
  Showing();
  routine.Stop();
  routine = StartRoutine(FadeIn());
}

void FadeBehaviour::Hide() {
  isShow = false;
  Hiding();
  routine.Stop();
  routine = StartRoutine(FadeOut());
}

void FadeBehaviour::Close() {
  if (click) return;
  click = true;
  PlayUiButtonSound();
  Hide();
}

Routine FadeBehaviour::FadeIn() {
  for (float elapsed = 0; elapsed < timeFade;) {
    elapsed += Time::Delta();
    canvas->alpha = Lerp(0.0f, 1.0f, elapsed / timeFade);
    co_await NextFrame();
  }
}

Routine FadeBehaviour::FadeOut() {
  for (float elapsed = 0; elapsed < hideTimeFade;) {
    elapsed += Time::Delta();
    canvas->alpha = Lerp(1.0f, 0.0f, elapsed / hideTimeFade);
    co_await NextFrame();
  }
  GetNode().SetActive(false);
}

}  // namespace pluvenna
