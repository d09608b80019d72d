// The windows and overlays that any part of the game may speak through.

#include "content/hud/parts.h"
#include "content/ui/windows.h"
#include "core/game_manager.h"
#include "data/string_data.h"
#include "shell/notice_pop.h"
#include "shell/notice_ui.h"
#include "shell/result_pop.h"
#include "shell/touch_not_ui.h"
#include "shell/tuto_ui.h"

namespace pluvenna {
namespace {

// Taking the window as a FadeBehaviour lets one function wire the button of both the notice and
// the result window.
void ConfirmButton(Node& card, FadeBehaviour& window) {
  PillButton(card, "okButton", StringData::CONFIRM, style::kGreen)
      .AtBottom(44)
      .OnClick(window, &FadeBehaviour::Close);
}

NoticeUi& BuildToast(Node& canvas) {
  const ImageWidget plate = Inset(canvas).Named("toast").Sized({900, 110}).Hidden();
  NoticeUi& toast = plate.GetNode().Add<NoticeUi>();
  toast.desc = Label(plate, style::kLight.Sized(40)).Filling(style::kGap);
  return toast;
}

TutoUi& BuildHelpPages(Node& canvas) {
  // A pair added here becomes a further step of the help, since the loop below makes one page for
  // each.
  constexpr std::pair<const char*, const char*> kPages[] = {
      {"slime", "슬라임은 마법 나무에서 태어나요."},
      {"heart", "하트 말풍선을 터치해서 하트를 모아요."},
      {"ride", "놀이기구를 지으면 슬라임들이 놀러 와요."},
  };
  Node& node = Group(canvas, "helpPages").Filling().Hidden();
  TutoUi& help = node.Add<TutoUi>();
  Node& card = DialogCard(node, {860, 720});
  for (const auto& [icon, line] : kPages) {
    // The pages all fill the same card and none is hidden here, so showing one at a time is left
    // to TutoUi. Their order in `step` is that of kPages.
    Node& page = Group(card, "page").Filling();
    Icon(page, icon, 280).AtTop(80);
    // The icon ends at 80 + 280 = 360 from the top, so the text begins just below it at 380. The
    // 180 at the bottom is kept for the buttons.
    Label(page, style::kBody, line).Filling({60, 380, 60, 180});
    help.step.push_back(&page);
  }
  PillButton(card, "previousButton", "이전", style::kBlue).AtBottom(44, -190).OnClick(help, &TutoUi::PreStep);
  PillButton(card, "nextButton", "다음", style::kBlue).AtBottom(44, 190).OnClick(help, &TutoUi::NextStep);
  CloseButton(card).OnClick(help, &TutoUi::Close);
  return help;
}

}  // namespace

void BuildNoticeWindow(Node& canvas, GameManager& game) {
  auto [window, card] = Dialog<NoticePop>(canvas, {.name = "noticePop", .width = 820, .height = 500});
  window.warningIcon = "notice";
  window.neutralIcon = "notice_done";
  // Reads warningIcon, which therefore has to be set first. Of its 150 units 60 stand out above
  // the card, and the 90 inside end before the text, which begins at 100.
  window.icon = Icon(card, window.warningIcon, 150).AtTop(-60);
  window.descText = Label(card, style::kBody.Sized(42)).Filling({50, 100, 50, 180});
  ConfirmButton(card, window);
  game.mNoticePop = &window;
}

void BuildResultWindow(Node& canvas, GameManager& game) {
  constexpr int kLines = 4;
  auto [window, card] = Dialog<ResultPop>(canvas, {.name = "resultPop", .width = 820, .height = 760});
  RadiantIcon(card, "gift", 230).AtTop(-60);
  window.descText = Label(card, style::kHeading).Wide(50).High(60).AtTop(220);
  // The well is 760 - 300 - 196 = 264 high, and the four lines of 60 take 240 of it. A fifth line
  // would need a taller card.
  Node& lines = Column(Well(card).Filling({70, 300, 70, 196}), 2).Filling();
  for (int i = 0; i < kLines; ++i) {
    const TextStyle lineStyle = style::kHeading.Sized(50).Colored(Color::Hex(0xE24C7D));
    window.descList.push_back(Label(lines, lineStyle).Wide(style::kGap).High(60));
  }
  ConfirmButton(card, window);
  game.mResultPop = &window;
}

void BuildOverlays(Node& canvas, GameManager& game) {
  game.mTutoUi = &BuildHelpPages(canvas);
  game.mNoticeUi = &BuildToast(canvas);
  // Built after the help pages and the toast, so it lies over both while it is shown. The result
  // window joins the same canvas later and stays above it.
  game.mTouchNotUi = &Backdrop(canvas, kClear).Named("touchBlocker").Hidden().GetNode().Add<TouchNotUi>();
}

}  // namespace pluvenna
