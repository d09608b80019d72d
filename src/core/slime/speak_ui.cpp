/*
 * Shows a line in one random shape, hiding the shape used before it.
 */
#include "core/slime/speak_ui.h"

#include "base/random.h"
#include "shell/vell_text.h"

namespace pluvenna {

void SpeakUi::Show(std::string_view description, float time) {
  Hide();
  // One index serves both lists, so `speakObj` and `desc` must match in length and order, and
  // neither may be empty.
  const int shape = SharedRandom().Int(0, static_cast<int>(speakObj.size()));
  desc[shape]->SetText(description);
  speakObj[shape]->SetActive(true);
  Show();
  // Set after Show(), which puts in its own three seconds.
  timer = time;
}

void SpeakUi::Show() {
  constexpr float kHintSeconds = 3;
  isShow = true;
  timer = kHintSeconds;
  GetNode().SetActive(true);
}

void SpeakUi::Hide() {
  isShow = false;
  for (Node* shape : speakObj) shape->SetActive(false);
  GetNode().SetActive(false);
}

}  // namespace pluvenna
