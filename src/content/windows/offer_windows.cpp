/*
 * Builds four offer windows under hud.windows and a button under hud.main, and gives the
 * GameManager their addresses. AwayPop and PreRewardPop are dialogs in the middle of the screen
 * with an icon, a text and an AmountWell; PresentPop and PaperPop share FocusDialog, which puts a
 * shorter card near the foot. The builders store pointers to the texts and other parts that change
 * in the window or controller, whose own methods take the presses. The windows and the paper
 * button start hidden.
 */
#include "content/windows/offer_windows.h"

#include "content/ui/windows.h"
#include "core/game_manager.h"
#include "data/string_data.h"
#include "screens/rewards/away_pop.h"
#include "screens/rewards/paper_button_ctrl.h"
#include "screens/rewards/paper_pop.h"
#include "screens/rewards/pre_reward_pop.h"
#include "screens/rewards/present_pop.h"

namespace pluvenna {
namespace {

// A well with an icon and an amount side by side.
LabelWidget AmountWell(Node& card, Sprite icon, float top) {
  const auto strip = Strip(Well(card).Wide(90).High(124).AtTop(top), 16).Filling();
  Icon(strip, std::move(icon), 76);
  return FittedLabel(strip, style::kHeading.Sized(60), 540);
}

// A window about the thing that the camera has closed in on. It keeps to the foot of the screen and dims
// little, so that the thing stays in view.
template <class T>
DialogParts<T> FocusDialog(Node& canvas, std::string name, Color tint) {
  // Built from Panel rather than Dialog, because DialogCard would centre the card and use the full
  // backdrop.
  T& window = Panel<T>(canvas, std::move(name));
  Backdrop(window.GetNode(), style::kDim.WithAlpha(0.2f));
  Node& card = Card(window.GetNode()).Sized({920, 540}).AtBottom(140);
  PopIn(card);
  window.title = Title(card, "", tint);
  window.icon = RadiantIcon(card, {}, 190).AtTopLeft(84, 124);
  // The text starts at 330, right of the icon's end at 84 + 190 = 274, and stops 200 above the
  // card's foot, where the caller's parts go: the tallest reach, the present button's, is 48 + 126
  // = 174.
  window.desc = Label(card, style::kBody).Filling({330, style::kTitleRoom, 44, 200});
  CloseButton(card).OnClick(window, &T::Close);
  return {window, card};
}

AwayPop& BuildAwayWindow(Node& canvas) {
  auto [window, card] = Dialog<AwayPop>(canvas, {.name = "awayPop", .width = 900, .height = 960});
  Title(card, "어서 와요!");
  // Stacked from the top: the icon from 150 to 390, the text from 450 to 580, the well from 604 to
  // 728.
  RadiantIcon(card, "hearts", 240).AtTop(150);
  window.desc = Label(card, style::kBody.Sized(44)).Wide(60).High(130).AtTop(450);
  window.heartCount = AmountWell(card, "heart", 604);
  // The two buttons nearly fill the width: 76 + 350 + 380 + 76 = 882 of the card's 900, so 18 stay
  // between them.
  PillButton(card, "awayRewardButton", StringData::RECEIVE, style::kGreen)
      .Sized({350, 132})
      .AtBottomLeft(76, 56)
      .OnClick(window, &AwayPop::Reward);
  // adsCount is the caption of the ad button, so writing to it changes the button's own text.
  window.adsCount = PillButton(card, "awayAdButton", "ad", "", style::kRed)
                        .Sized({380, 132})
                        .AtBottomRight(76, 56)
                        .OnClick(window, &AwayPop::RewardAds)
                        .caption;
  CloseButton(card).OnClick(window, &AwayPop::Close);
  return window;
}

PresentPop& BuildPresentWindow(Node& canvas) {
  auto [window, card] = FocusDialog<PresentPop>(canvas, "presentPop", style::kRose);
  const ButtonWidget confirm = PillButton(card, "presentButton", "ad", "", style::kGreen)
                                   .Sized({480, 126})
                                   .AtBottom(48)
                                   .OnClick(window, &PresentPop::Click);
  window.button = confirm;
  window.buttonImage = confirm.face;
  window.buttonText = confirm.caption;
  return window;
}

PaperPop& BuildPaperWindow(Node& canvas) {
  auto [window, card] = FocusDialog<PaperPop>(canvas, "paperPop", style::kAqua);
  const auto strip = Strip(Well(card).Wide(150).High(112).AtBottom(56), 16).Filling();
  Icon(strip, "clock", 72);
  window.timeDesc = FittedLabel(strip, style::kHeading, 480);
  return window;
}

PaperButtonCtrl& BuildPaperButton(Node& canvas) {
  const ButtonWidget button =
      PillButton(canvas, "paperButton", "boat", "", style::kYellow).Sized({440, 132}).AtBottom(520).Hidden();
  PopIn(button);
  // The controller sits on the button's own node and must exist before OnClick can bind to it.
  PaperButtonCtrl& control = button.GetNode().Add<PaperButtonCtrl>();
  control.icon = button.icon;
  control.title = button.caption;
  button.OnClick(control, &PaperButtonCtrl::Click);
  // The bottom menu slides over it.
  button.GetNode().SetSiblingIndex(0);
  return control;
}

PreRewardPop& BuildPreRewardWindow(Node& canvas) {
  auto [window, card] = Dialog<PreRewardPop>(canvas, {.name = "preRewardPop", .width = 860, .height = 950});
  Title(card, "사전등록 선물", style::kViolet);
  RadiantIcon(card, "gift", 240).AtTop(150);
  window.descText = Label(card, style::kBody.Sized(44)).Wide(60).High(130).AtTop(450);
  window.rewardText = AmountWell(card, "gem", 604);
  PillButton(card, "okButton", StringData::CONFIRM, style::kGreen)
      .AtBottom(56)
      .OnClick(window, &PreRewardPop::Close);
  return window;
}

}  // namespace

void BuildOfferWindows(GameManager& game, const Hud& hud) {
  game.mPaperButtonCtrl = &BuildPaperButton(hud.main);
  game.mPresentPop = &BuildPresentWindow(hud.windows);
  game.mPaperPop = &BuildPaperWindow(hud.windows);
  game.mAwayPop = &BuildAwayWindow(hud.windows);
  game.mPreRewardPop = &BuildPreRewardWindow(hud.windows);
}

}  // namespace pluvenna
