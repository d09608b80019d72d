/*
 * Builds the bar over the island: a feed of chat rows at the upper left and a block of four
 * buttons at the upper right, three of which need the server. Both hang under the one node that
 * carries TopUi, so they can be shown or hidden together. The focus hint is that node's sibling
 * and does not vanish with it.
 */
#include "content/hud/parts.h"
#include "content/kit/understudy.h"
#include "content/ui/windows.h"
#include "core/game_manager.h"
#include "shell/badge_manager.h"
#include "shell/chat_list.h"
#include "shell/top_ui.h"

namespace pluvenna {
namespace {

constexpr float kEdge = 24;
constexpr float kButtonSize = 128;
constexpr int kChatRows = 4;

ChatList& BuildChatRow(Node& feed) {
  constexpr float kHeight = 58;
  const GroupWidget node = Group(feed, "chatRow").Wide().High(kHeight);
  ChatList& row = node.GetNode().Add<ChatList>();
  row.canvas = &node.GetNode().Add<CanvasGroup>();
  // A row starts invisible through its alpha while its node stays active.
  row.canvas->alpha = 0;

  const ImageWidget pill = Plate(node, Color::Hex(0x24466E, 0.62f), kHeight / 2).AtLeft(0);
  row.icon = Icon(pill, {}, 46).AtLeft(12);
  row.desc = Label(pill, style::kLight.Left()).Filling({.left = 66, .right = 22});
  TextFitter& fitter = pill.GetNode().Add<TextFitter>();
  fitter.text = row.desc;
  // The label leaves 66 + 22 = 88 free across the pill, which is twice this margin of 44. Change
  // them together.
  fitter.margin = {44, 0};
  fitter.minSize = {0, kHeight};
  fitter.maxTextWidth = 640;
  return row;
}

// The buttons fill a square of two by two; `place` counts from its upper right.
ButtonWidget CornerButton(Node& bar, std::string name, Sprite icon, Vec2 place) {
  // For example, {1, 0} gives 24 + 138 = 162 from the right and 24 from the top, while {0, 1}
  // gives 24 and 24 + 142 = 166.
  const Vec2 margin = kEdge + place * Vec2(kButtonSize + 10, kButtonSize + 14);
  return IconButton(bar, std::move(name), std::move(icon), style::kCream, kButtonSize)
      .AtTopRight(margin.x, margin.y);
}

// A button that needs the server leaves a faded trace while the game is offline, which says why it is gone.
ButtonWidget OnlineButton(Node& bar, std::string name, Sprite icon, Vec2 place) {
  // The icon is copied here and moved only below, because the trace needs it too.
  const ButtonWidget button = CornerButton(bar, std::move(name), icon, place);
  const ImageWidget trace = Plate(bar, kWhite.WithAlpha(0.4f), 36).Sized(Vec2(kButtonSize - 6));
  // The trace is 122 wide and the button 128, so a shift of 3 on both axes centres it behind the
  // button.
  trace.At({1, 1}, button.rect->AnchoredPosition() - Vec2(3));
  Icon(trace, std::move(icon), 88).Tinted(kWhite.WithAlpha(0.4f));
  Icon(trace, "wifi", 56).AtBottomRight(0, 2);
  Understudy(button, trace);
  return button;
}

Node& BuildFocusHint(Node& canvas) {
  const ImageWidget hint = Plate(canvas, style::kInk.WithAlpha(0.6f), 34).Named("focusHint");
  Label(hint.Sized({620, 68}).AtBottom(270).Hidden(), style::kLight, "화면을 두 번 터치하면 돌아가요")
      .Filling(8);
  return hint;
}

}  // namespace

void BuildTopBar(Node& canvas, GameManager& game, BadgeManager& badges) {
  game.mSlimeFocusDesc = &BuildFocusHint(canvas);

  Node& bar = Group(canvas, "topBar").Filling();
  TopUi& top = bar.Add<TopUi>();
  game.mTopUi = &top;
  game.initialObj.push_back(&bar);

  Node& feed = Column(bar, 8, 0).Named("chatFeed").Sized({730, 280}).AtTopLeft(kEdge, kEdge);
  for (int i = 0; i < kChatRows; ++i) top.mChatList.push_back(&BuildChatRow(feed));

  Node& book = OnlineButton(bar, "collectionButton", "book", {1, 0}).OnClick(top, &TopUi::CollectionShow);
  Node& cup = OnlineButton(bar, "archButton", "cup", {0, 0}).OnClick(top, &TopUi::ArchShow);
  Node& shop = OnlineButton(bar, "storeButton", "shop", {1, 1}).OnClick(top, &TopUi::StoreShow);
  Node& gear = CornerButton(bar, "settingButton", "gear", {0, 1}).OnClick(top, &TopUi::SettingShow);
  // This list and topObj do not share indices: 1 is the shop here, but the cup there.
  badges.topBadge = {Badge(cup), Badge(shop), Badge(gear)};
  top.topObj = {&book, &cup, &shop};
}

}  // namespace pluvenna
