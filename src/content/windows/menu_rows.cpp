/*
 * Builds the prefabs of the menu's rows onto nodes that the caller supplies. BuildRow makes what
 * five of the six share, namely card, picture, title, description and price button, and stores
 * pointers to the parts in the row component. The row builders then add their own extras, such as
 * the slime row's progress bar and quick buttons, while the skill button has a layout of its own.
 * Steps that use stored pointers, such as CheerForLevels and AnimateSkillButton, have to come
 * after the parts they reach for.
 */
#include "content/windows/menu_rows.h"

#include <tuple>

#include "content/ui/buttons.h"
#include "data/table_sizes.h"
#include "engine/animation/animation.h"
#include "screens/menu/background_level_ui.h"
#include "screens/menu/rides_ui.h"
#include "screens/menu/skill_button_list.h"
#include "screens/menu/skill_level_list.h"
#include "screens/menu/slime_level_list.h"
#include "screens/menu/upgrade_level_list.h"

namespace pluvenna {
namespace {

// A row reads from left to right: the picture, the texts, the button.
constexpr float kRowHeight = 186;
constexpr float kEdge = 14;
constexpr float kPictureSize = 148;
constexpr Vec2 kButtonSize{282, 144};
// The text column starts 14 + 148 + 14 = 176 from the left and stops 14 + 282 + 8 = 304 short of
// the right, whatever the row's width.
constexpr float kTextLeft = kEdge + kPictureSize + 14;
constexpr float kTextRight = kEdge + kButtonSize.x + 8;
// What lies under the title: the description, or the conditions.
constexpr Margins kDetails{kTextLeft, 68, kTextRight, 20};
// The row card's lower lip pushes everything up a little.
constexpr float kLift = 3;

constexpr Color kVeil = style::kInk;

template <class Row>
struct RowParts {
  // The component lives on the row's node, so this reference stays valid after the RowParts itself
  // is gone, as BuildRideRow relies on.
  Row& row;
  Node& picture;
  Node& buttonContent;
};

void AttachButton(PriceRow& row, const PriceButtonWidget& made) {
  row.buttonObj = made;
  row.button = made.face;
  row.goodsButtonObj = made.goods.obj;
  row.goodsButtonIcon = made.goods.icon;
  row.goodsButtonText = made.goods.caption;
  row.goodsButtonValue = made.goods.value;
  row.normalButtonObj = made.normal.obj;
  row.normalButtonText = made.normal.caption;
  row.lockButtonObj = made.lock.obj;
  row.lockButtonIcon = made.lock.icon;
  row.lockButtonText = made.lock.caption;
}

// The lines fill the same rectangle as the details and start hidden; a row that shows them has to
// hide the description, or the two overlap.
void AddConditions(PriceRow& row, Node& node) {
  const ConditionsWidget lines = ConditionLines(node, kMaxConditions).Filling(kDetails).Hidden();
  row.needGroupObj = lines;
  row.needObj = lines.needObj;
  row.needIcon = lines.needIcon;
  row.needText = lines.needText;
}

template <class Row>
RowParts<Row> BuildRow(Node& node, std::string buttonName, Color tint) {
  RowCard(node, kRowHeight);
  Row& row = node.Add<Row>();
  const ImageWidget picture = IconPlate(node, "slime", kPictureSize, tint).AtLeft(kEdge, kLift);
  row.icon = picture;
  row.title = Label(node, style::kHeading.Sized(42).Left()).Wide(kTextLeft, kTextRight).High(50).AtTop(14);
  row.descobj = Group(node, "details").Filling(kDetails);
  row.desc = Label(*row.descobj, style::kDetail.Left()).Filling();

  const auto button =
      PriceButton(node, std::move(buttonName), kButtonSize).AtRight(kEdge).OnClick(row, &Row::Click);
  AttachButton(row, button);
  return {row, picture, *button.content};
}

// Its node, face, currency icon, price and animation.
using QuickButtonParts = std::tuple<Node*, Image*, Image*, VellText*, Animation*>;

// The quick buttons spring out of the main one and lie over the description, `place` steps to its left.
QuickButtonParts AddQuickButton(SlimeLevelList& row, std::string name, std::string_view caption, int place,
                                void (SlimeLevelList::*action)()) {
  constexpr Vec2 kSize{256, 116};
  constexpr float kSeconds = 0.25f;
  // The holder keeps the button's place and the hidden state, so the button inside can be animated
  // about zero. Its right edge is 302 from the row's at place 0 and 302 + 260 = 562 at place 1.
  const GroupWidget holder =
      Group(row.GetNode()).Sized(kSize).AtBottomRight(kTextRight - 2 + place * (kSize.x + 4), 7).Hidden();
  // The outer one, which lies lowest, hides the description behind both.
  if (place == 1) Picture(holder, {}).Filling({.left = -16, .right = -kSize.x - 4, .bottom = 10});
  const ButtonWidget made =
      FaceButton(holder, std::move(name), style::kGreen).Sized(kSize).OnClick(row, action);
  const ButtonFace face = AmountFace(*made.content, "heart", caption);
  Animation& entrance = made.GetNode().Add<Animation>();
  // The button starts (place + 0.5) * 256 to the right of its rest, 128 or 384, so both emerge
  // from about the left edge of the main one.
  entrance.Add(SlimeLevelList::kQuickButtonClip, kSeconds)
      .Move("", {{0, kRight * kSize.x * (place + 0.5f)}, {kSeconds, Vec3(0), Ease::Out}})
      .Grow("", {{0, 0.3f}, {kSeconds, 1, Ease::Back}});
  return {&holder.GetNode(), made.face, face.icon, face.value, &entrance};
}

// The slime in the picture wobbles with delight at a press that can pay for its levels.
void CheerForLevels(SlimeLevelList& row) {
  // The flag is held by reference and read at the press, so the jiggle follows the row's current
  // state; a copy would keep the value from build time.
  const auto cheerIf = [&row, jiggle = Jiggle(row.icon->GetNode())](Button& button, const bool& affordable) {
    button.pressed.Subscribe(row, [jiggle, &affordable] {
      if (affordable) jiggle();
    });
  };
  cheerIf(*row.buttonObj, row.levelPoss);
  cheerIf(*row.tenLevelObj->GetInChildren<Button>(), row.tenPoss);
  cheerIf(*row.hundredLevelObj->GetInChildren<Button>(), row.hundredPoss);
}

void AnimateSkillButton(SkillButtonList& skill) {
  // Both icon loops begin and end in the same pose, so they repeat without a jump. The constant
  // scale of 1 in SkillIdle undoes the growth that SkillUsing may leave behind when it is cut
  // short.
  skill.iconAnim = &skill.icon->GetNode().Add<Animation>();
  skill.iconAnim->Add("SkillIdle", 2.4f)
      .Loop()
      .Turn("", {{0, {0, 0, -3}}, {1.2f, {0, 0, 3}}, {2.4f, {0, 0, -3}}})
      .Grow("", {{0, 1}});
  skill.iconAnim->Add("SkillUsing", 0.6f)
      .Loop()
      .Turn("", {{0, {0, 0, -10}}, {0.3f, {0, 0, 10}}, {0.6f, {0, 0, -10}}})
      .Grow("", {{0, 1}, {0.15f, 1.14f}, {0.3f, 1}, {0.45f, 1.14f}, {0.6f, 1}});

  skill.timerAnim = &skill.cooltime->GetNode().Add<Animation>();
  // Holds the timer at its rest, so that a stopped SkillTimerUsing does not leave it raised.
  skill.timerAnim->Add("SkillTimerIdle", 0.1f).Move("", {{0, Vec3(0)}});
  skill.timerAnim->Add("SkillTimerUsing", 0.6f)
      .Loop()
      .Move("", {{0, Vec3(0)}, {0.3f, kUp * 6.0f}, {0.6f, Vec3(0)}});
}

}  // namespace

void BuildBackgroundRow(Node& node) {
  auto [row, picture, button] = BuildRow<BackgroundLevelList>(node, "backgroundBuy", style::kSky);
  row.coverObj = Picture(picture, "tile").Filling().Tinted(kVeil.WithAlpha(0.2f));
  Icon(*row.coverObj, "lock", 56).AtBottomRight(4, 6);
  Icon(*row.normalButtonObj, "check", 92);
}

void BuildSkillRow(Node& node) {
  AddConditions(BuildRow<SkillLevelList>(node, "skillBuy", style::kSun).row, node);
}

void BuildRideRow(Node& node) {
  RidesList& row = BuildRow<RidesList>(node, "rideBuy", style::kSky).row;
  AddConditions(row, node);
  Place(row.icon->GetNode()).Filling(4);
}

void BuildUpgradeRow(Node& node) {
  auto [row, picture, button] = BuildRow<UpgradeLevelList>(node, "upgradeBuy", style::kViolet);
  AddConditions(row, node);
  const ButtonFace ad = StateFace(button, "ad");
  row.adsObj = ad.obj;
  row.adsText = ad.caption;
  const ButtonFace cooling = AmountFace(button, "clock");
  row.cooltimeObj = cooling.obj;
  row.coolTimeText = cooling.caption;
  row.coolTimeValue = cooling.value;
}

void BuildSlimeRow(Node& node) {
  constexpr float kLine = 44;
  auto [row, picture, button] = BuildRow<SlimeLevelList>(node, "slimeBuy", style::kLime);
  AddConditions(row, node);
  Place(row.icon->GetNode()).Filling();

  // The heart and one line of text take the top 44 of the details. The bottom margin is 186 - 68 -
  // 20 - 44 = 54, which leaves room for the progress bar beneath.
  Place(row.desc->GetNode())
      .Filling({.left = kLine + 4, .bottom = kRowHeight - kDetails.top - kDetails.bottom - kLine});
  row.desc->SetStyle(style::kDetail.Left().OneLine());
  Icon(*row.descobj, "heart", kLine - 4).AtTopLeft(0, 2);

  // Only an owned kind has a timer, and a slime to look at.
  row.barObj = Group(node, "owned").Filling().Hidden();
  const BarWidget bar =
      ProgressBar(*row.barObj, style::kRose).Wide(kTextLeft, kTextRight).AtBottom(kDetails.bottom);
  row.barImage = bar.fill;
  row.barText = bar.text;
  // Lies exactly over the picture, with the same size, edge and lift, so a press on the picture
  // calls Move. Being inside barObj, it is hidden along with the bar.
  const ButtonWidget focus =
      BareButton(*row.barObj, "slimeFocus").Sized(Vec2(kPictureSize)).AtLeft(kEdge, kLift);
  Icon(*focus.OnClick(row, &SlimeLevelList::Move).content, "search", 50).AtBottomRight(-4, -2);

  const ImageWidget line = Picture(node, "round_line").Filling().Tinted(style::kRose).Hidden();
  line->sliceScale = 0.75f;
  line->fillCenter = false;
  Pulse(Icon(Group(line).Sized({56, 56}).AtTopLeft(4, 4), "heart", 56), 0.2f, 0.8f);
  row.lineObj = line;

  // The +100 button comes first because its backing stretches over the +10 button's place and
  // would cover it if built later. The names in the tie follow the order of QuickButtonParts; the
  // face and the currency icon are both Image pointers, so swapping them would still compile.
  std::tie(row.hundredLevelObj, row.hundredLevelButton, row.hundredLevelIcon, row.hundredLevelText,
           row.hundredAnim) =
      AddQuickButton(row, "slimeHundred", "+100", 1, &SlimeLevelList::HundredLevelClick);
  std::tie(row.tenLevelObj, row.tenLevelButton, row.tenLevelIcon, row.tenLevelText, row.tenAnim) =
      AddQuickButton(row, "slimeTen", "+10", 0, &SlimeLevelList::TenLevelClick);
  CheerForLevels(row);
}

void BuildSkillButton(Node& node) {
  constexpr Vec2 kSize{334, 150};
  constexpr float kIconSize = 108;
  constexpr float kTextStart = kIconSize + 10;
  Place(node).Sized(kSize);
  SkillButtonList& skill = node.Add<SkillButtonList>();
  const ButtonWidget made = FaceButton(node, "skillUse", style::kBlue).Sized(kSize);
  skill.buttonObj = made.OnClick(skill, &SkillButtonList::Click);
  Node& body = *made.face->GetNode().Parent();

  const ImageWidget plate = Picture(body, "tile").Sized(Vec2(kIconSize)).AtLeft(20, 6);
  skill.iconCover = plate;
  skill.icon = Icon(plate, "skill", kIconSize - 12);
  skill.cooltimeCover = Picture(plate, "tile").Filling().Tinted(kVeil.WithAlpha(0.6f));
  skill.cooltimeCover->fill = Fill::Radial;
  skill.cooltimeCover->SetFillAmount(0);

  // The name is centred until a countdown appears beneath it.
  const auto texts = Column(*made.content, 10).Filling({.left = kTextStart});
  // 334 - 118 - 40 = 176, the limit for both the name and the countdown.
  const float textWidth = kSize.x - kTextStart - 40;
  skill.title = FittedLabel(texts, style::kCaption.Sized(38), textWidth);
  const GroupWidget timer = Group(texts);
  skill.cooltime = Label(timer, style::kSmallCaption.Colored(palette::kYellow)).Filling();
  TextFitter& fitter = timer.GetNode().Add<TextFitter>();
  fitter.text = skill.cooltime;
  fitter.maxTextWidth = textWidth;

  // The cover leaves the picture in sight, so that the player knows what is to come.
  const ImageWidget cover = Picture(body, style::kOff).Filling();
  skill.skillGetObj = cover;
  skill.skillGetText = StateFace(Group(cover).Filling({kTextStart + 14, 6, 14, 19}), "lock").caption;
  // The cover was added after the plate and fills the whole body, so the plate has to move in
  // front of it again.
  plate.GetNode().SetAsLastSibling();
  AnimateSkillButton(skill);
}

}  // namespace pluvenna
