/*
 * Builds the achievements window, with its total and daily tabs, and the attendance pop-up. For
 * each tab, BuildTab makes the page, its click handler and its badge, then a page builder fills it
 * with a scrolling list and a footer from BuildFooter. The list's content node goes into
 * `window.parent` under the tab's index. Rows are not made here: their builders are registered
 * with the PoolingManager, one for each kind of list.
 */
#include "content/hud/hud.h"
#include "content/ui/tabs.h"
#include "content/ui/windows.h"
#include "content/windows/album_windows.h"
#include "core/game_manager.h"
#include "data/string_data.h"
#include "screens/rewards/arch_list.h"
#include "screens/rewards/arch_ui.h"
#include "screens/rewards/attendance_pop.h"
#include "shell/badge_manager.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

// Shared by the footer and by the lists above it, which leave this much free at the bottom.
constexpr float kFooterHeight = 176;

void BuildAchievementRow(Node& node) {
  // Keeps the texts and the bar between icon and button: the icon ends at 18 + 160 = 178, and the
  // button takes 18 + 228 = 246 from the right.
  constexpr Margins kText{.left = 196, .right = 262};
  ArchList& row = node.Add<ArchList>();
  RowCard(node, 200);
  row.icon = IconPlate(node, {}, 160, style::kSun).AtLeft(18, 3);
  row.title = Label(node, style::kHeading.Left().Sized(40)).Wide(kText.left, kText.right).High(50).AtTop(18);
  row.desc = Label(node, style::kDetail.Left().OneLine()).Wide(kText.left, kText.right).High(46).AtTop(70);
  const BarWidget bar = ProgressBar(node, style::kLime).Wide(kText.left, kText.right).High(50).AtBottom(28);
  row.barImage = bar.fill;
  row.barText = bar.text;

  const PriceButtonWidget claim =
      PriceButton(node, "claimButton", {228, 140}).AtRight(18, 3).OnClick(row, &ArchList::Click);
  // The names cross over here. The row's `normal` fields hold the button's goods part, with icon
  // and value, while its `max` fields hold the part called `normal`, which has only a caption.
  // Each part has its own object, so the row can switch between them.
  row.button = claim.face;
  row.goodsObj = claim.goods.obj;
  row.normalIcon = claim.goods.icon;
  row.normalText = claim.goods.caption;
  row.normalValue = claim.goods.value;
  row.maxObj = claim.normal.obj;
  row.maxText = claim.normal.caption;
}

// What a tab offers as a whole: so many gems, and the button that takes them.
struct Footer {
  // Only handles: the nodes belong to the page, and the page builders copy what they need into the
  // window.
  Node& plate;
  VellText* caption;
  VellText* amount;
  ButtonWidget button;
};

// The button starts without a caption and with the off face; caption, amount and button are handed
// back for the window to fill in.
Footer BuildFooter(Node& page, Sprite icon, std::string buttonName) {
  Node& plate = Plate(page, style::Pale(style::kSky)).Wide().High(kFooterHeight).AtBottom(0);
  Icon(plate, std::move(icon), 132).AtLeft(26);
  VellText* caption = Label(plate, style::kDetail.Left()).Sized({380, 48}).AtTopLeft(180, 26);
  Icon(plate, "gem", 62).AtBottomLeft(178, 28);
  VellText* amount = Label(plate, style::kHeading.Left().Sized(56)).Sized({310, 70}).AtBottomLeft(252, 24);
  const ButtonWidget button =
      PillButton(plate, std::move(buttonName), "", style::kOff).Sized({320, 128}).AtRight(24);
  return {plate, caption, amount, button};
}

Node& BuildTab(ArchUi& window, Node& card, ArchUi::Tab tab, std::string name, BadgeManager& badges) {
  const TabWidget widget = AddTab(card, window.tabs, tab, std::move(name));
  // `tab` is captured by value because the parameter is gone by the time of a click. The window is
  // captured by reference and has to live as long as the button.
  widget.button.OnClick(window, [&window, tab] { window.TabClick(tab); });
  badges.topArchBadge[tab] = widget.badge;
  return widget.page;
}

void BuildTotalPage(ArchUi& window, Node& page) {
  window.parent[ArchUi::kTotalTab] =
      ScrollView(page).Named("achievements").Filling({.bottom = kFooterHeight + style::kGap}).content;
  const Footer footer = BuildFooter(page, "gems_4", "claimAllButton");
  window.totalRewardTitle = footer.caption;
  window.totalReward = footer.amount;
  window.totalButtonImage = footer.button.OnClick(window, &ArchUi::TotalReward).face;
  // Despite its name this is the button's caption; the face is in totalButtonImage. The daily page
  // follows the same pattern.
  window.totalRewardButton = footer.button.caption;
}

void BuildDailyPage(ArchUi& window, Node& page) {
  constexpr float kLineHeight = 64;
  // Leaves room for the reset line as well as the footer. The line reaches from 178 to 242 above
  // the page's bottom, and the list stops at 240 plus half a gap.
  window.parent[ArchUi::kDailyTab] = ScrollView(page)
                                         .Named("missions")
                                         .Filling({.bottom = kFooterHeight + kLineHeight + style::kGap / 2})
                                         .content;
  Node& line = Group(page).Wide(12).High(kLineHeight).AtBottom(kFooterHeight + 2);
  window.totalDayTitle = Label(line, style::kHeading.Left().Sized(38)).Sized({370, kLineHeight}).AtLeft(0);
  window.totalDayResetTime =
      Label(line, style::kDetail.Right().OneLine()).Sized({540, kLineHeight}).AtRight(0);

  const Footer footer = BuildFooter(page, "medal", "claimDayButton");
  window.totalDayRewardTitle = footer.caption;
  window.totalDayReward = footer.amount;
  window.totalDayButtonImage = footer.button.OnClick(window, &ArchUi::TotalDayReward).face;
  window.totalDayRewardButton = footer.button.caption;
}

ArchUi& BuildAchievements(const Hud& hud) {
  auto [window, card] = LargeDialog<ArchUi>(hud.windows, "archUi");
  window.titleText = Title(card, StringData::ARCH_TITLE, style::kSun);
  BuildTotalPage(window, BuildTab(window, card, ArchUi::kTotalTab, "achievementsTab", hud.badges));
  BuildDailyPage(window, BuildTab(window, card, ArchUi::kDailyTab, "missionsTab", hud.badges));
  CloseButton(card).OnClick(window, &ArchUi::Close);
  return window;
}

void BuildAttendanceDay(Node& node) {
  AttendanceList& row = node.Add<AttendanceList>();
  row.bg = RowCard(node, 184);
  // Shares its centre with the icon: 26 + 176 / 2 and 50 + 128 / 2 both come to 114. Change one
  // size and the offset has to follow.
  const ImageWidget glow = Icon(node, "rays", 176).AtLeft(26, 3);
  row.glow = glow;
  row.icon = Icon(node, {}, 128).AtLeft(50, 3);
  row.title = Label(node, style::kDetail.Left().Sized(38)).Wide(226, 280).High(50).AtTop(34);
  row.desc = Label(node, style::kHeading.Left().Sized(50)).Wide(226, 280).High(62).AtTop(84);

  const ButtonWidget receive = PillButton(node, "attendButton", "", style::kOffLight)
                                   .Sized({230, 124})
                                   .AtRight(26, 3)
                                   .OnClick(row, &AttendanceList::Click);
  row.recieveButtonObj = receive;
  row.button = receive.face;
  row.buttonText = receive.caption;

  // Has the same size and place as the button, so the row is meant to show one or the other. The
  // tilt and the pop-in are on an inner group, which leaves the stamp itself as a plain on-off
  // switch.
  Node& stamp = Group(node, "stamp").Sized({230, 124}).AtRight(26, 3).Hidden();
  Node& mark = Group(stamp).Filling().Tilted(8);
  PopIn(mark);
  Icon(mark, "check", 96).AtLeft(8);
  // Starts where the check mark ends, at 8 + 96 = 104.
  Label(mark, style::kHeading.Colored(Color::Hex(0x4C9A3A)), StringData::COMPLETE).Filling({.left = 104});
  row.completeObj = &stamp;
}

AttendancePop& BuildAttendance(Node& canvas) {
  auto [window, card] =
      Dialog<AttendancePop>(canvas, {.name = "attendancePop", .width = 940, .height = 1240});
  window.title = Title(card, StringData::ATTENDANCE);
  // A plain column without scrolling, so the rows of all days have to fit between the title and
  // the description.
  window.parent =
      Column(card, style::kGap, 0).Filling({style::kMargin, style::kTitleRoom + 16, style::kMargin, 120});
  window.desc = Label(card, style::kDetail).Wide(style::kMargin).High(96).AtBottom(32);
  CloseButton(card).OnClick(window, &AttendancePop::Close);
  return window;
}

}  // namespace

// Needs a PoolingManager under the root, as the result of the lookup is dereferenced without a
// check.
void BuildRewardWindows(Node& root, GameManager& game, const Hud& hud) {
  game.mArchUi = &BuildAchievements(hud);
  game.mAttendancePop = &BuildAttendance(hud.windows);
  PoolingManager& pools = *root.GetInChildren<PoolingManager>();
  pools.UILIST.push_back({PoolingData::ARCH_LIST, BuildAchievementRow, 1});
  pools.UILIST.push_back({PoolingData::ATTENDANCE_LIST, BuildAttendanceDay, 1});
}

}  // namespace pluvenna
