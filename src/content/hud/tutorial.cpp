#include "content/hud/parts.h"
#include "content/ui/windows.h"
#include "core/game_manager.h"
#include "shell/main_ui.h"
#include "shell/tutorial_ui.h"

namespace pluvenna {
namespace {

// The guide and its line. It sits low, so that the island's tree stays in view.
void BuildTalk(Node& overlay, TutorialUi& tutorial) {
  const ButtonWidget talking = BareButton(overlay, "talkButton").Filling();
  tutorial.talking = talking.OnClick(tutorial, &TutorialUi::TalkingClick);

  Node& card = Card(talking).Sized({980, 270}).AtBottom(290);
  PopIn(card);
  Bob(Icon(card, "crown_slime", 230).AtTopLeft(20, -60), 12);
  tutorial.talkingText = Label(card, style::kBody.Sized(44).Left()).Filling({280, 30, 110, 30});
  const ImageWidget hand = Icon(card, "hand", 100).AtBottomRight(20, 18).Tilted(20);
  Pulse(hand, 0.18f, 0.8f);
  tutorial.talkingTouch = hand;
}

void BuildRing(Node& overlay, TutorialUi& tutorial) {
  const GroupWidget ring = Group(overlay, "ring");
  const GroupWidget pulsing = Group(ring);
  Icon(pulsing, "ring", 236).Tinted(kWhite);
  Icon(pulsing, "ring", 220).Tinted(style::kRose);
  Pulse(pulsing, 0.14f, 0.8f);
  Bob(Icon(ring, "hand", 150).Centered({-14, 190}).Tilted(180), 28, 0.8f);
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
  tutorial.cover = Backdrop(overlay, kClear);

  const Node& menu = game.mMainUi->GetNode();
  tutorial.moreButton = menu.Find("moreButton")->Get<Button>();
  tutorial.slimeButton = menu.Find("slimeTab")->Get<Button>();
  tutorial.skillButton = menu.Find("skillTab")->Get<Button>();
}

}  // namespace pluvenna
