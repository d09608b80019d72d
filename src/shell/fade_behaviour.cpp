/*
 * Opens and closes a window with a single fade routine: Show and Hide set `isShow`, call their
 * hook, then stop the fade under way and start their own.
 */
#include "shell/fade_behaviour.h"

#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "world/audio_manager.h"

namespace pluvenna {

Routine FadeAlpha(CanvasGroup& group, float from, float to, float seconds) {
  return Tween(seconds, [&group, from, to](float share) { group.alpha = Lerp(from, to, share); });
}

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
  // The exchange sets the flag and tests its old value in one step, so a second press ends here.
  if (std::exchange(click, true)) return;
  PlayUiButtonSound();
  Hide();
}

Routine FadeBehaviour::FadeIn() { return FadeAlpha(*canvas, 0, 1, timeFade); }

Routine FadeBehaviour::FadeOut() {
  co_await FadeAlpha(*canvas, 1, 0, hideTimeFade);
  // A Show during the fade out stops this routine before it gets here, so the reopened window is
  // not deactivated.
  GetNode().SetActive(false);
}

}  // namespace pluvenna
