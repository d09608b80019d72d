/*
 * Builds the photo book's list window, its detail pop-up and the row that the list is made of.
 * BuildPhotoBook constructs both windows under the HUD and leaves pointers to them in the
 * GameManager. The row builder is not called here but registered with the PoolingManager under
 * COLLECTION_LIST. Each builder adds the screen component first, then stores the widgets in its
 * fields, so the component can change them later without searching the tree.
 */
#include "content/hud/hud.h"
#include "content/ui/windows.h"
#include "content/windows/album_windows.h"
#include "content/windows/photo_frame.h"
#include "core/game_manager.h"
#include "data/string_data.h"
#include "screens/album/collection_list.h"
#include "screens/album/collection_ui.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

// Rows number their buttons at the end of the name, so the slot is spelled out.
constexpr std::array kSlotNames{"firstPhoto", "secondPhoto", "thirdPhoto", "fourthPhoto"};

constexpr Vec2 kFrameSize{184, 232};
// Leaves an opening of 162 by 182 for the picture: 184 - 11 - 11 across and 232 - 11 - 39 down.
constexpr Margins kFrameBorder{11, 11, 11, 39};

// Fills entry `slot` in each of the row's parallel arrays, so one index finds the button, frame,
// picture, badge and peg of the same photo. The click handler holds the row by reference, which
// works because the button lives below the row's own node.
void BuildSlot(CollectionList& row, Node& hanger, int slot) {
  const ButtonWidget button = BareButton(hanger, kSlotNames[slot]).Sized(kFrameSize).AtTop(0);
  button.OnClick(row, [&row, slot] { row.Click(slot); });
  const ImageWidget frame = Picture(*button.content, "photo_frame_0").Filling();
  row.frameRect[slot] = button;
  row.frame[slot] = frame;
  row.screenIcon[slot] = Picture(frame, "photo_empty").Filling(kFrameBorder);
  row.screenIcon[slot]->cover = true;
  row.badge[slot] = Badge(frame);

  // The peg bites a little beyond both the frame's edge and the line.
  const GroupWidget clip = Group(button, "clip").Sized({22, 0}).AtTop(0);
  // With the pivot on the bottom edge, a height given through tongsRect grows upwards from the
  // frame. At the initial height of zero the change of pivot shifts nothing.
  clip->pivot.y = 0;
  // The negative margins add 22 to the clip's height, so the peg is still 22 tall while the clip
  // has none.
  Picture(clip, "peg").Filling({.top = -14, .bottom = -8});
  row.tongsRect[slot] = clip;
}

void BuildBookRow(Node& node) {
  CollectionList& row = node.Add<CollectionList>();
  RowCard(node, 436);
  row.icon = Icon(node, {}, 92).AtTopLeft(22, 10);
  row.title = Label(node, style::kHeading.Left().Sized(40)).Wide(124, 180).High(56).AtTop(30);
  Node& counter = Plate(node, style::Pale(style::kAqua), 28).Sized({124, 56}).AtTopRight(26, 30);
  row.countText = Label(counter, style::kHeading.Sized(36)).Filling(4);

  Plate(node, Color::Hex(0xCFE9EC), 24).Filling({14, 104, 14, 22});
  // Slots and line share the hanger's top edge, 130 below the card's top. A frame right at the
  // line ends at 362, which leaves 52 to hang lower before the tinted panel stops at 414.
  Node& hanger = Group(node, "hanger").Filling({.top = 130});
  const ImageWidget line = Plate(hanger, Color::Hex(0xC9A275), 3).Wide(24).High(6).AtTop(0);
  line.rect->pivot.y = 0.5f;
  row.lineRect = line;
  for (const float side : {0.0f, 1.0f}) Icon(line, "disc", 22).Tinted(style::kRose).At({side, 0.5f}, {});
  // Builds the full set of slots whatever the row will show. kSlotNames needs a name for each, so
  // a larger kPhotoSlotCount means more names too.
  for (int slot = 0; slot < kPhotoSlotCount; ++slot) BuildSlot(row, hanger, slot);
}

// The text margins clear both neighbours: the icon ends at 34 + 112 = 146, before 180, and the
// button takes 24 + 232 = 256 of the 280 on the right.
void BuildTierBar(CollectionUi& window, Node& card, float height) {
  constexpr Margins kText{.left = 180, .right = 280};
  Node& plate =
      Plate(card, style::Pale(style::kSky)).Wide(style::kMargin).High(height).AtBottom(style::kMargin);
  window.rewardIcon = RadiantIcon(plate, "medal", 112, kWhite).AtLeft(34);
  window.rewardTitle =
      Label(plate, style::kHeading.Left().Sized(38)).Wide(kText.left, kText.right).High(52).AtTop(26);
  const BarWidget bar = ProgressBar(plate, style::kAqua).Wide(kText.left, kText.right).High(54).AtBottom(32);
  window.rewardBar = bar.fill;
  window.rewardBarText = bar.text;

  const ButtonWidget claim = PillButton(plate, "claimTierButton", StringData::RECEIVE, style::kOff)
                                 .Sized({232, 128})
                                 .AtRight(24)
                                 .OnClick(window, &CollectionUi::Reward);
  window.rewardButtonImage = claim.face;
  window.rewardButtonText = claim.caption;
}

CollectionUi& BuildBook(Node& canvas) {
  constexpr float kTierBarHeight = 176;
  auto [window, card] = LargeDialog<CollectionUi>(canvas, "collectionUi");
  window.titleText = Title(card, StringData::COLLECTION, style::kAqua);
  // The bottom margin adds the tier bar's own margin, its height and one gap, so the list stops
  // just above the bar. Both use kTierBarHeight and move together.
  window.parent = ScrollView(card)
                      .Filling({style::kMargin, style::kTitleRoom, style::kMargin,
                                style::kMargin + kTierBarHeight + style::kGap})
                      .content;
  BuildTierBar(window, card, kTierBarHeight);
  CloseButton(card).OnClick(window, &CollectionUi::Close);
  return window;
}

CollectionDetailPop& BuildDetail(Node& canvas) {
  auto [window, card] =
      Dialog<CollectionDetailPop>(canvas, {.name = "collectionDetailPop", .width = 980, .height = 940});
  const FramedPicture print = LargePhotoFrame(card);
  window.frame = print.frame.AtTop(90);
  window.screenImage = print.picture;
  // A child of the frame, not of the card, so the date keeps its corner wherever the frame goes.
  window.dateText = Label(print.frame, style::kDetail.Right()).Sized({420, 50}).AtBottomRight(40, 38);

  Node& well = Well(card).Wide(style::kMargin).High(170).AtBottom(style::kMargin + 8);
  window.desc = Label(well, style::kBody).Filling({40, 16, 40, 16});
  CloseButton(card).OnClick(window, &CollectionDetailPop::Close);
  return window;
}

}  // namespace

// Needs `collectionButton` and a PoolingManager to exist under the root already, as both lookups
// are dereferenced at once.
void BuildPhotoBook(Node& root, GameManager& game, const Hud& hud) {
  game.mCollectionUi = &BuildBook(hud.windows);
  game.mCollectionUi->topBadge = Badge(*root.Find("collectionButton"));
  game.mCollectionDetailPop = &BuildDetail(hud.windows);
  root.GetInChildren<PoolingManager>()->UILIST.push_back({PoolingData::COLLECTION_LIST, BuildBookRow, 1});
}

}  // namespace pluvenna
