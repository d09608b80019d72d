/*
 * Builds the settings window and the pop-ups that go with it: mailbox, support, language choice,
 * the cloud save question and the overlay shown while waiting for the server. BuildSettingsWindows
 * creates each of them once and stores the pointers in the GameManager. Many captions are left
 * empty here, and the window classes receive pointers to them so that they can set the words
 * themselves. The letters of the mailbox are the exception: their row builder goes to the
 * PoolingManager. LetterLine fits their texts into a row of fixed height.
 */
#include "content/windows/settings_windows.h"

#include <algorithm>
#include <tuple>

#include "content/hud/hud.h"
#include "content/intro/loading_screen.h"
#include "content/ui/windows.h"
#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/placement.h"
#include "screens/settings/game_save_load_pop.h"
#include "screens/settings/language_pop.h"
#include "screens/settings/post_pop.h"
#include "screens/settings/service_center_pop.h"
#include "services/local_notification_manager.h"
#include "services/server_loading_ui.h"
#include "shell/badge_manager.h"
#include "world/pooling_data.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

constexpr Vec2 kTile{256, 244};
constexpr float kTileGap = 20;

// Used for the dialog and for the width at which letters are measured, so that the two can't drift
// apart.
constexpr float kMailboxWidth = 1020;

// A line of a letter's words, stacked in a column: as tall as its text, but no taller than `most` or than
// what the lines above it have left of the column's `room`. A longer text shrinks to stay inside.
class LetterLine : public LayoutElement {
 public:
  LetterLine(const Text& text, float width, float most, float room, float spacing)
      : text(text), width(width), most(most), room(room), spacing(spacing) {}

  // Takes the text's preferred height at the fixed width and caps it by the room left. With a room
  // of 176, a spacing of 10 and a title 96 high, a description gets at most 70: one that wants 150
  // is cut to 70, one that wants 46 keeps 46.
  void Arrange() override {
    float left = std::min(most, room);
    for (const auto& line : GetNode().Parent()->Children()) {
      // Stops at its own node, so only lines above count. Their sizeDelta is read as it stands,
      // which means they have to be arranged before this one. Inactive lines take neither height
      // nor spacing.
      if (line.get() == &GetNode()) break;
      if (line->ActiveSelf()) left -= RectTransform::Of(*line).sizeDelta.y + spacing;
    }
    // When the lines above have used up the room, the height becomes zero and not negative.
    const float height = std::min(text.PreferredSize(width).y, std::max(left, 0.0f));
    RectTransform::Of(GetNode()).sizeDelta = {width, height};
  }

 private:
  // Refers to the label on the same node as this element, so the two share a lifetime.
  const Text& text;
  float width, most, room, spacing;
};

// The order must match the std::tie calls in BuildSettings. Face and icon have the same type, so
// swapping them would still compile.
std::tuple<Image*, Image*, VellText*> PartsOf(const ButtonWidget& tile) {
  return {tile.face, tile.icon, tile.caption};
}

// Shrinks the tile's icon to make room.
VellText* TwoLineCaption(const ButtonWidget& tile) {
  Place(tile.icon->GetNode()).Filling({0, 10, 0, 104});
  Place(tile.caption->GetNode()).High(96).AtBottom(10);
  return tile.caption;
}

SettingPop& BuildSettings(const Hud& hud) {
  auto [window, card] = Dialog<SettingPop>(hud.windows, {.name = "settingPop", .width = 940, .height = 1104});
  Title(card, "설정", style::kAqua);
  CloseButton(card).OnClick(window, &SettingPop::Close);
  // Three tiles and two gaps make 3 * 244 + 2 * 20 = 772; the other 60 leaves 30 above and below.
  Node& grid =
      Well(card).Wide(style::kMargin).High(3 * kTile.y + 2 * kTileGap + 60).AtTop(style::kTitleRoom + 16);

  // Fills the grid from its upper left, three to a row.
  int place = 0;
  const auto tile = [&](const char* name, Sprite icon, Sprite face, void (SettingPop::*action)()) {
    // Columns run from -1 to 1 and rows from 1 down to -1, counted from the grid's centre. Place 0
    // gives (-1, 1), which is 276 to the left and 264 up; place 4 is the centre. The order of the
    // calls below therefore decides where each tile goes, and a tenth tile would fall below the
    // well.
    const Vec2 cell(place % 3 - 1, 1 - place / 3);
    ++place;
    return TileButton(grid, name, icon, "", face)
        .Sized(kTile)
        .Centered(cell * (kTile + kTileGap))
        .OnClick(window, action);
  };
  std::tie(window.bgmButton, window.bgmIcon, window.bgmText) =
      PartsOf(tile("musicButton", "music_on", style::kYellow, &SettingPop::BgmSoundOnOff));
  std::tie(window.effectButton, window.effectIcon, window.effectText) =
      PartsOf(tile("effectsButton", "sound_on", style::kYellow, &SettingPop::EffectSoundOnOff));
  std::tie(window.pushButton, window.pushIcon, window.pushText) =
      PartsOf(tile("pushButton", "bell_on", style::kYellow, &SettingPop::PushOnOff));

  // The only tile whose words are set here, so the window gets no pointer to its caption.
  const ButtonWidget mail = tile("mailButton", "mail", style::kRed, &SettingPop::PostShow);
  mail.caption->SetText("우편함");
  hud.badges.topSettingBadge[BADGE::SETTING_POST] = Badge(mail);
  window.dataSaveText =
      TwoLineCaption(tile("cloudSaveButton", "cloud_save", style::kBlue, &SettingPop::DataSave));
  window.dataLoadText =
      TwoLineCaption(tile("cloudLoadButton", "cloud_load", style::kBlue, &SettingPop::DataLoad));

  window.langSelectText = tile("languageButton", "globe", style::kGreen, &SettingPop::LanguageChange).caption;
  window.serviceText = tile("supportButton", "support", style::kGreen, &SettingPop::ServiceCenter).caption;
  window.purchasReText = tile("restoreButton", "shop", style::kGreen, &SettingPop::PurchaseRe).caption;

  // The two labels just fit side by side: 60 + 520 + 300 + 60 is the window's full width of 940.
  window.idText = Label(card, style::kDetail.Left()).Sized({520, 50}).AtBottomLeft(60, 58);
  window.versionText = Label(card, style::kDetail.Right()).Sized({300, 50}).AtBottomRight(60, 58);
  return window;
}

// A letter's words come from the server, so they are as long as the operator wrote them: the title may
// take two lines, and a title without a description stands in the middle of the row.
void BuildLetter(Node& node) {
  constexpr float kRowHeight = 200;
  // The left margin clears the gift, which ends at 18 + 160 = 178, and the right one clears the
  // button, which takes 22 + 200 = 222.
  constexpr Margins kText{.left = 200, .top = 12, .right = 240, .bottom = 12};
  // The list's rows, less the gift and the button.
  constexpr float kTextWidth = kMailboxWidth - 2 * (style::kMargin + style::kGap) - kText.left - kText.right;
  // Comes to 200 - 12 - 12 = 176, the height that title and description share with the spacing
  // between them.
  constexpr float kTextRoom = kRowHeight - kText.top - kText.bottom;
  constexpr float kSpacing = 10;
  TextStyle titleStyle = style::kHeading.Left();
  titleStyle.wrap = true;
  // Two lines and the gap between them, well short of a third.
  const float twoTitleLines = titleStyle.size * 2.4f;

  PostList& row = node.Add<PostList>();
  RowCard(node, kRowHeight);
  const ImageWidget gift = IconPlate(node, "gem", 160, style::kSky).AtLeft(18, 3);
  row.icon = gift;
  row.normalValue = Label(gift, style::kSmallCaption).Wide(4).High(44).AtBottom(0);
  const auto texts = Column(node, kSpacing).Filling(kText);
  const auto line = [&](const TextStyle& textStyle, float most) {
    const LabelWidget label = Label(texts, textStyle).AtLeft(0);
    label.GetNode().Add<LetterLine>(*label.Get(), kTextWidth, most, kTextRoom, kSpacing);
    return label;
  };
  // The title has to be created before the description: it takes its height first, up to its cap,
  // and the description gets what remains.
  row.title = line(titleStyle, twoTitleLines);
  row.desc = line(style::kDetail.Left(), kTextRoom);
  PillButton(node, "receiveMailButton", StringData::RECEIVE, style::kGreen)
      .Sized({200, 120})
      .AtRight(22, 3)
      .OnClick(row, &PostList::Click);
}

PostPop& BuildMailbox(Node& canvas) {
  auto [window, card] = Dialog<PostPop>(canvas, {.name = "postPop", .width = kMailboxWidth, .height = 1240});
  Title(card, "우편함");
  CloseButton(card).OnClick(window, &PostPop::Close);
  // The 200 at the bottom is kept for the button that receives everything, which reaches up to 48
  // + 120 = 168.
  const ListWidget list =
      ScrollView(card).Filling({style::kMargin, style::kTitleRoom + 16, style::kMargin, 200});
  window.parent = list.content;

  // Icon and words share one group, so emptyObj shows or hides them together.
  Node& empty = Group(card, "emptyMailbox").Centered({0, 60}).Hidden();
  Bob(Icon(empty, "mail", 240).Centered({0, 70}));
  window.emptyText = Label(empty, style::kBody.Colored(style::kSoftInk)).Sized({700, 60}).Centered({0, -110});
  window.emptyObj = &empty;

  const ButtonWidget all = PillButton(card, "receiveAllMailButton", StringData::REWARD_GET_ALL, style::kOff)
                               .Sized({440, 120})
                               .AtBottom(48)
                               .OnClick(window, &PostPop::AllReceive);
  window.allReceiveButton = all.face;
  window.allReceiveText = all.caption;
  return window;
}

ServiceCenterPop& BuildSupport(Node& canvas) {
  auto [window, card] =
      Dialog<ServiceCenterPop>(canvas, {.name = "serviceCenterPop", .width = 760, .height = 660});
  Title(card, StringData::SERVICE_CENTER, style::kLime);
  CloseButton(card).OnClick(window, &ServiceCenterPop::Close);
  Node& column = Column(card, 24).Filling({0, style::kTitleRoom, 0, style::kMargin});
  // Returns only the caption: the faces keep the colour given here, unlike those of the language
  // buttons.
  const auto button = [&](const char* name, Sprite icon, Sprite face, void (ServiceCenterPop::*action)()) {
    return PillButton(column, name, icon, "", face).Sized({560, 140}).OnClick(window, action).caption;
  };
  window.paymentText = button("paymentMailButton", "gem", style::kYellow, &ServiceCenterPop::Payment);
  window.bugText = button("bugMailButton", "search", style::kRed, &ServiceCenterPop::Bug);
  window.etcText = button("otherMailButton", "mail", style::kBlue, &ServiceCenterPop::Etc);
  return window;
}

LanguagePop& BuildLanguageChoice(Node& canvas) {
  struct Choice {
    LANGUAGE language;
    const char* name;
    const char* caption;
  };
  // Each language is written in its own script, so players can find theirs whatever the current
  // setting. The order also fixes that of `buttonImage`: entry 0 is Korean, entry 3 Chinese.
  constexpr Choice kChoices[] = {{LANGUAGE::KOREA, "koreanButton", "한국어"},
                                 {LANGUAGE::ENGLISH, "englishButton", "English"},
                                 {LANGUAGE::JAPAN, "japaneseButton", "日本語"},
                                 {LANGUAGE::CHINA, "chineseButton", "中文"}};

  auto [window, card] = Dialog<LanguagePop>(canvas, {.name = "languagePop", .width = 720, .height = 780});
  Title(card, StringData::LANG_SELECT, style::kSky);
  CloseButton(card).OnClick(window, &LanguagePop::Close);
  Node& column = Column(card, 22).Filling({0, style::kTitleRoom, 0, style::kMargin});
  // Thickened as other captions are, the strokes of Chinese characters would run together.
  TextStyle captionStyle = style::kCaption.Sized(50);
  captionStyle.weight = 0;
  for (const Choice& choice : kChoices) {
    // Stores the window's address and a copy of the language, so the callback needs nothing from
    // kChoices after this function has returned.
    const auto choose = std::bind_front(&LanguagePop::LanguageChange, &window, choice.language);
    const ButtonWidget button = PillButton(column, choice.name, choice.caption, style::kOff)
                                    .Sized({520, 128})
                                    .OnClick(window, choose);
    // Set after the button is built, to replace the style the caption was created with.
    button.caption->SetStyle(captionStyle);
    window.buttonImage.push_back(button.face);
  }
  return window;
}

// Title, question and both button captions start blank, so all four have to be set before the
// window is shown.
GameSaveLoadPop& BuildSaveLoadQuestion(Node& canvas) {
  auto [window, card] =
      Dialog<GameSaveLoadPop>(canvas, {.name = "gameSaveLoadPop", .width = 880, .height = 620});
  window.titleText = Title(card, "", style::kSky);
  Node& well = Well(card).Filling({style::kMargin, style::kTitleRoom + 16, style::kMargin, 200});
  window.descText = Label(well, style::kBody).Filling(24);
  window.cancleText = PillButton(card, "cancelButton", "", style::kOff)
                          .AtBottom(48, -200)
                          .OnClick(window, &GameSaveLoadPop::Close)
                          .caption;
  window.confirmText = PillButton(card, "confirmButton", "", style::kGreen)
                           .AtBottom(48, 200)
                           .OnClick(window, &GameSaveLoadPop::Confirm)
                           .caption;
  return window;
}

// Sits under `hud.alerts`, apart from the other windows here, and fills that whole area with a
// backdrop. `rotateText` holds the rays icon, not a text.
ServerLoadingUi& BuildWaitOverlay(Node& canvas) {
  Node& node = Group(canvas, "serverLoadingUi").Filling().Hidden();
  auto& overlay = node.Add<ServerLoadingUi>();
  Backdrop(node);
  overlay.rotateText = {Icon(node, "rays", 520).Tinted(Color::Hex(0xFFF3C4, 0.55f))};
  WaitMark(node, 240);
  return overlay;
}

}  // namespace

void BuildSettingsWindows(Node& root, GameManager& game, const Hud& hud) {
  game.mSettingPop = &BuildSettings(hud);
  game.mPostPop = &BuildMailbox(hud.windows);
  game.mServiceCenterPop = &BuildSupport(hud.windows);
  game.mLanguagePop = &BuildLanguageChoice(hud.windows);
  game.mGameSaveLoadPop = &BuildSaveLoadQuestion(hud.windows);
  game.mServerLoadingUi = &BuildWaitOverlay(hud.alerts);
  // Stores the builder itself and calls nothing, so no restart screen is made at this point.
  game.restartObj = BuildRestart;
  root.GetInChildren<PoolingManager>()->UILIST.push_back({PoolingData::POST_LIST, BuildLetter, 1});
  root.AddChild("LocalNotificationManager").Add<LocalNotificationManager>();
}

}  // namespace pluvenna
