/*
 * Builds the tutorial's overlay, hidden at first, and gives its parts to TutorialUi. The order of
 * building is the order of stacking: a clear blocker at the bottom, then the talk, then the ring
 * that marks a button, and a clear cover over them all.
 */
#include "content/hud/parts.h"
#include "content/ui/windows.h"
#include "core/game_manager.h"
#include "engine/animation/animation.h"
#include "shell/main_ui.h"
#include "shell/tutorial_ui.h"

namespace pluvenna {
namespace {

// The guide and its line. It sits low, so that the island's tree stays in view.
void BuildTalk(Node& overlay, TutorialUi& tutorial) {
  // The button fills the screen and the card is its child, so a press anywhere moves the talk on,
  // not just one on the card.
  const ButtonWidget talking = BareButton(overlay, "talkButton").Filling();
  tutorial.talking = talking.OnClick(tutorial, &TutorialUi::TalkingClick);

  Node& card = Card(talking).Sized({1010, 256}).AtBottom(138);
  PopIn(card);
  Bob(Icon(card, "crown_slime", 230).AtTopLeft(16, -34), 12);
  // The guide's picture ends at 16 + 230 = 246 from the left, so the text begins at 266.
  tutorial.talkingText = Label(card, style::kBody.Sized(44).Left()).Filling({266, 24, 104, 30});
  const ImageWidget hand = Icon(card, "hand", 100).AtBottomRight(20, 18).Tilted(20);
  Pulse(hand, 0.18f, 0.8f);
  tutorial.talkingTouch = hand;
}

// Spreads out from the rim of the button, whose caption stays clear.
void AddRipple(Node& ring, float phase) {
  constexpr float kSeconds = 1.3f;
  const GroupWidget ripple = Group(ring);
  Icon(ripple, "ring", 256).Tinted(kWhite);
  Icon(ripple, "ring", 244).Tinted(style::kRose);
  // The fade below dereferences this group, which dims both rings as one.
  ripple.GetNode().Add<CanvasGroup>();

  // Runs from 0 to 1 and starts over. At time 0 the ripple of phase 0.5 has age 0.5, scale 1.24
  // and full alpha, while the other is at 0.98 and unseen.
  const auto age = [phase](float t) { return glm::fract(t / kSeconds + phase); };
  Animation& animation = ripple.GetNode().Add<Animation>();
  animation.autoPlay = "Ripple";
  // The alpha is a sine that is zero at both ends of the age, which hides the jump from the
  // largest size back to the smallest.
  animation.Add("Ripple", kSeconds)
      .Loop()
      .Grow("", [age](float t) { return Lerp(0.98f, 1.5f, age(t)); })
      .Float(
          "", [age](float t) { return std::sin(kPi * age(t)); },
          [](Node& node, float alpha) { node.Get<CanvasGroup>()->alpha = alpha; });
}

void BuildRing(Node& overlay, TutorialUi& tutorial) {
  const GroupWidget ring = Group(overlay, "ring");
  for (const float phase : {0.0f, 0.5f}) AddRipple(ring, phase);
  Bob(Icon(ring, "hand", 160).Centered({-14, 132}).Tilted(180), 28, 0.8f);
  tutorial.circlePoint = ring;
  tutorial.circlePointRect = ring;
}

}  // namespace

void BuildTutorial(Node& canvas, GameManager& game) {
  Node& overlay = Group(canvas, "tutorial").Filling().Hidden();
  TutorialUi& tutorial = overlay.Add<TutorialUi>();
  game.mTutorialUi = &tutorial;

  tutorial.blocker = Backdrop(overlay, kClear);
  BuildTalk(overlay, tutorial);
  BuildRing(overlay, tutorial);
  // Unlike the blocker, this lies over the talk button too, and so keeps presses from it.
  tutorial.cover = Backdrop(overlay, kClear);

  const Node& menu = game.mMainUi->GetNode();
  // What Find returns is dereferenced at once, so these names must match those of the nodes in the
  // menu.
  tutorial.moreButton = menu.Find("moreButton")->Get<Button>();
  tutorial.slimeButton = menu.Find("slimeTab")->Get<Button>();
  tutorial.skillButton = menu.Find("skillTab")->Get<Button>();
}

}  // namespace pluvenna
