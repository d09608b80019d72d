/*
 * Fades a panel's graphics one by one and runs the hooks at the half and the end of each fade
 * through delayed calls. Show and Hide first settle the calls still pending, then lock the
 * buttons; the finishing call gives the buttons back their earlier state.
 */
#include "shell/fade_in_out.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace pluvenna {
namespace {

// The T on and below `root` that show whenever `root` does.
template <class T>
std::vector<T*> ShownUnder(const Node& root) {
  std::vector<T*> found = root.GetAllInChildren<T>();
  // Climbs from the part until it meets the root or an inactive node, and drops the part if it
  // stopped short of the root. The root's own state is not tested, so a hidden panel can be
  // collected too.
  std::erase_if(found, [&](const T* part) {
    const Node* node = &part->GetNode();
    while (node != &root && node->ActiveSelf()) node = node->Parent();
    return node != &root;
  });
  return found;
}

bool Cancel(Task& call) {
  const bool wasPending = call.Running();
  call.Stop();
  return wasPending;
}

}  // namespace

void FadeInOut::Setting() {
  showTarget = ShownUnder<Graphic>(GetNode());
  buttons = ShownUnder<Button>(GetNode());
}

void FadeInOut::Show() {
  // Must come before SetActive: completing a pending Hide deactivates the node. It must also
  // precede LockButtons, which would otherwise record the locked buttons as disabled.
  CompletePendingCalls();
  GetNode().SetActive(true);
  Showing();
  LockButtons();
  // Collected again after Showing, because that hook may switch parts on or off. Hide later fades
  // this same list.
  showTarget = ShownUnder<Graphic>(GetNode());
  for (Graphic* graphic : showTarget) {
    graphic->CrossFadeAlpha(0);
    graphic->CrossFadeAlpha(1, timeFade);
  }
  // With a `timeFade` of 0.6, ShowHalf comes after 0.3 seconds and FinishShowing after 0.6.
  showHalfFunc = Invoke(timeFade / 2, &FadeInOut::ShowHalf);
  showFunc = Invoke(timeFade, &FadeInOut::FinishShowing);
}

void FadeInOut::Hide() {
  CompletePendingCalls();
  Hiding();
  LockButtons();
  for (Graphic* graphic : showTarget) graphic->CrossFadeAlpha(0, hideTimeFade);
  hideHalfFunc = Invoke(hideTimeFade / 2, &FadeInOut::HideHalf);
  hideFunc = Invoke(hideTimeFade, &FadeInOut::FinishHiding);
}

void FadeInOut::CompletePendingCalls() {
  if (Cancel(showFunc)) FinishShowing();
  if (Cancel(showHalfFunc)) ShowHalf();
  if (Cancel(hideFunc)) FinishHiding();
  if (Cancel(hideHalfFunc)) HideHalf();
}

void FadeInOut::FinishShowing() {
  UnlockButtons();
  ShowEnd();
}

void FadeInOut::FinishHiding() {
  UnlockButtons();
  GetNode().SetActive(false);
  HideEnd();
}

void FadeInOut::LockButtons() {
  buttonFlag.clear();
  for (Button* button : buttons) {
    // A button that was already off is recorded as false and stays off after the fade.
    // UnlockButtons also overwrites any change made to a button in the meantime.
    buttonFlag.push_back(button->Enabled());
    button->SetEnabled(false);
  }
}

void FadeInOut::UnlockButtons() {
  for (std::size_t i = 0; i < std::min(buttons.size(), buttonFlag.size()); ++i) {
    buttons[i]->SetEnabled(buttonFlag[i]);
  }
}

}  // namespace pluvenna
