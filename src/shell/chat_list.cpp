/*
 * Runs a chat row's fades and stay from two countdowns; the stay starts counting only after the
 * fade in has ended.
 */
#include "shell/chat_list.h"

#include "engine/ui/canvas.h"

namespace pluvenna {

void ChatList::Show() {
  Fade(true, showTime);
  delayTimer = delayTime;
  GetNode().SetSiblingIndex(0);
}

void ChatList::Fade(bool in, float seconds) {
  isShow = in;
  timer = seconds;
}

void ChatList::Advance(float seconds) {
  if (timer > 0) {
    timer -= seconds;
    // Fading in with 0.3 of 1.2 seconds left gives an alpha of 0.75. The clamp covers a last step
    // that takes `timer` below zero.
    canvas->alpha = Clamp01(isShow ? 1 - timer / showTime : timer / hideTime);
  } else if (delayTimer > 0) {
    delayTimer = std::max(delayTimer - seconds, 0.0f);
    if (delayTimer == 0) Hide();
  }
}

}  // namespace pluvenna
