/*
 * Shows a message and starts the timer that hides it.
 */
#include "shell/notice_ui.h"

#include "shell/vell_text.h"

namespace pluvenna {

void NoticeUi::Show(std::string_view text) {
  constexpr float kShowSeconds = 1.5f;
  desc->SetText(text);
  GetNode().SetActive(true);
  // The earlier message's timer would hide this one early.
  routine.Stop();
  routine = Invoke(kShowSeconds, &NoticeUi::Hide);
}

void NoticeUi::Hide() {
  routine.Stop();
  GetNode().SetActive(false);
}

}  // namespace pluvenna
