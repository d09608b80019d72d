/*
 * Builds the foot of the screen: a slide with the menu's tabs, the counters in front of it, and
 * the texts that rise when hearts are gained. BuildBottomMenu creates the MainUi first, because
 * the other functions store their widgets in it and connect their buttons to it. The rising texts
 * come last, as they need the finished slide and look up the heart counter by name. The empty
 * panel area inside the slide is returned for the caller to fill.
 */
#include "content/hud/parts.h"
#include "content/kit/understudy.h"
#include "content/ui/windows.h"
#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/animation/animation.h"
#include "shell/badge_manager.h"
#include "shell/main_ui.h"

namespace pluvenna {
namespace {

// The panels' lower inset, the more button and the column of gains are measured from this height
// too, so they move along when it changes.
constexpr float kBarHeight = 132;
constexpr float kMenuHeight = 1000;
constexpr float kTabStripHeight = 140;
constexpr Vec2 kTabSize{218, 116};
constexpr int kRisingTexts = 6;

// The chosen tab's icon swells out of its place.
void AnimateTab(Animation& animation) {
  constexpr float kSeconds = 0.25f;
  constexpr Vec3 kRaised{0, 12, 0};
  constexpr float kSwollen = 1.32f;
  // The clips find "icon" and "chosenCaption" by name below the tab's content. The second clip
  // starts from the same raised and swollen pose in which the first ends, so a tab that is left
  // does not jump.
  animation.Add(MainUi::kTabChosenClip, kSeconds)
      .Move("icon", {{0, Vec3(0)}, {kSeconds, kRaised, Ease::Back}})
      .Grow("icon", {{0, 1}, {kSeconds, kSwollen, Ease::Back}})
      .Show("chosenCaption", {{0, true}});
  animation.Add(MainUi::kTabLeftClip, kSeconds)
      .Move("icon", {{0, kRaised}, {kSeconds, Vec3(0)}})
      .Grow("icon", {{0, kSwollen}, {kSeconds, 1}})
      .Show("chosenCaption", {{0, false}});
}

// The menu shows only the chosen tab's caption. The others get a quieter one, so that no icon is a riddle.
VellText* BuildTabCaption(Node& tab, std::string_view text) {
  // Both captions get the same box, so the text stays in place when one takes over from the other.
  const auto caption = [&](const TextStyle& textStyle) {
    return Label(tab, textStyle, text).Wide(8).High(42).AtBottom(4);
  };
  const LabelWidget chosen = caption(style::kHeading.Sized(36)).Named("chosenCaption");
  Understudy(chosen, caption(style::kHeading.Sized(34).Colored(Color::Hex(0x17707E))));
  return chosen;
}

void BuildTabs(Node& strip, MainUi& menu, BadgeManager& badges) {
  // The order is binding: the index also picks the caption from MAIN_MENU, the slots in MainUi and
  // the badge. The list needs at least kTabCount entries.
  const std::pair<const char*, void (MainUi::*)()> tabs[] = {{"islandTab", &MainUi::BackgroundLevelClick},
                                                             {"skillTab", &MainUi::SkillClick},
                                                             {"slimeTab", &MainUi::SlimeLevelClick},
                                                             {"ridesTab", &MainUi::RidesClick}};
  for (int i = 0; i < MainUi::kTabCount; ++i) {
    // Tabs lie 228 apart, at 14, 242, 470 and 698, so the last one ends at 916 and leaves the
    // right end of the strip to the less button.
    const ButtonWidget tab =
        BareButton(strip, tabs[i].first).Sized(kTabSize).AtLeft(14 + i * (kTabSize.x + 10));
    tab.OnClick(menu, tabs[i].second);
    // Added before icon and caption, so that it lies behind them.
    menu.mainMenuBg[i] = Plate(*tab.content, menu.menuOffColor, 30).Filling();
    menu.mainMenu[i] = Icon(*tab.content, {}, 72).Centered({0, 20});
    menu.mainMenuText[i] = BuildTabCaption(*tab.content, StringData::MAIN_MENU[i]);
    menu.mainMenuAnim[i] = &tab.content->Add<Animation>();
    AnimateTab(*menu.mainMenuAnim[i]);
    badges.menuBadge[i] = Badge(tab);
  }
}

Node& BuildSlide(Node& parent, MainUi& menu, BadgeManager& badges) {
  // The card's upper edge and its shadow lie well inside the slide, so that nothing shows when it has sunk.
  const GroupWidget slide = Group(parent, "slide").Wide().High(kMenuHeight).AtBottom(0);
  menu.slide = slide;
  Card(slide).Filling({.top = 60, .bottom = -40});
  // The insets keep the panels clear of the tab strip above and the counters below: 1000 - 152 -
  // 138 leaves 710 of height.
  Node& panels = Group(slide, "panels").Filling({22, kTabStripHeight + 12, 22, kBarHeight + 6});

  // The rim catches presses, so a tap between two tabs does not reach what lies behind. The strip
  // stops 8 short of its lower edge, which leaves a dark line there.
  const ImageWidget rim = Plate(slide, Color::Hex(0x2592A3), 44).Wide().High(kTabStripHeight + 6).AtTop(0);
  Node& strip = Plate(rim.CatchingPresses(), Color::Hex(0x3DB8C6), 42).Filling({.bottom = 8});
  BuildTabs(strip, menu, badges);
  const ButtonWidget less = IconButton(strip, "lessButton", "mark_up", style::kYellow, 112).AtRight(22, -2);
  Place(less.icon->GetNode()).Tilted(180);
  // The same handler as that of the more button, so MoreClick has to serve for opening and
  // closing.
  less.OnClick(menu, &MainUi::MoreClick);
  return panels;
}

// The name goes on the pill, where BuildRisingTexts looks for it, while the returned label is the
// number. The icon sticks out by 24 and reaches 96 - 24 = 72, so the text starts at 78.
VellText* Counter(Node& bar, std::string name, Sprite icon, float left, float width) {
  const ImageWidget pill = Inset(bar).Named(std::move(name)).Sized({width, 76}).AtLeft(left, -2);
  pill->sliceScale = 0.8f;
  Icon(pill, std::move(icon), 96).AtLeft(-24);
  return Label(pill, style::kLight.Sized(44).Right()).Filling({.left = 78, .right = 26});
}

void BuildCounters(Node& parent, MainUi& menu) {
  const GroupWidget bar = Group(parent, "counters").Wide().High(kBarHeight).AtBottom(0);
  // Reaches past the sides and the bottom, so that just the upper edge of the card is seen.
  Card(bar).Filling({-30, 0, -30, -60});
  menu.heartCount = Counter(bar, "heartCounter", "heart", 48, 400);
  menu.cashCount = Counter(bar, "cashCounter", "gem", 494, 330);
  menu.slimeCount = Counter(bar, "slimeCounter", "slime", 870, 184);
}

// A new gain joins the foot of the column and grows to its height, which lifts the earlier ones clear of it.
void BuildRisingText(Node& column, MainUi& menu, int index, std::function<void()> jiggleCounter) {
  constexpr float kSeconds = 1.2f, kGrowSeconds = 0.16f;
  constexpr float kLineHeight = 54;
  const GroupWidget line = Group(column, "gain").Wide().Hidden();
  const auto body = Strip(line, 6, 0).Named("body").Sized({400, kLineHeight}).AtLeft(0);
  CanvasGroup& fade = body.GetNode().Add<CanvasGroup>();
  Icon(body, "bubble_heart", 48);
  // Line and text are added in step, so both lists hold this gain at the same position, which has
  // to equal `index`.
  menu.heartEffect.push_back(line);
  menu.heartEffectText.push_back(
      FittedLabel(body, style::kCaption.Sized(44).Outlined(4.5f, Color::Hex(0xD93D72)), 340));

  Animation& animation = line.GetNode().Add<Animation>();
  animation.autoPlay = "Rise";
  // The line opens to its height in 0.16 seconds while the body climbs 50 over the whole 1.2, and
  // fading starts at 0.6. "Risen" passes the index on, which tells HeartTextEffectEnd which line
  // has finished.
  animation.Add("Rise", kSeconds)
      .Event(0, "Began")
      .Float("", {{0, 0}, {kGrowSeconds, kLineHeight, Ease::Out}},
             [](Node& node, float height) { Place(node).High(height); })
      .Grow("body", {{0, 0}, {kGrowSeconds, 1, Ease::Out}})
      .Move("body", {{0, Vec3(0)}, {kSeconds, kUp * 50.0f, Ease::Linear}})
      .Float("", {{kSeconds * 0.5f, 1}, {kSeconds, 0}}, [&fade](Node&, float alpha) { fade.alpha = alpha; })
      .EventAtEnd("Risen", index);
  // The lines are reused, so one that starts again must first move to the end of its siblings;
  // otherwise it would open at its old place in the middle of the column.
  animation.On("Began", menu, [&node = line.GetNode(), jiggleCounter](int) {
    node.SetAsLastSibling();
    jiggleCounter();
  });
  animation.On("Risen", menu, &MainUi::HeartTextEffectEnd);
}

// They stand on the slide, so they rise from the counters or, when the menu is open, above its rows.
void BuildRisingTexts(MainUi& menu) {
  Node& perch = Group(menu.slide->GetNode()).Wide().AtTop(0);
  Node& column = Column(perch, 0, 1).Named("gains").Sized({400, 0}).AtBottomLeft(24, kBarHeight + 4);
  // Made once and shared by the six lines, since they all shake the same icon. Both names have to
  // exist by now, as the result of Find is used unchecked.
  const auto jiggleCounter = Jiggle(*menu.GetNode().Find("heartCounter")->Find("icon"));
  for (int i = 0; i < kRisingTexts; ++i) BuildRisingText(column, menu, i, jiggleCounter);
}

}  // namespace

Node& BuildBottomMenu(Node& canvas, GameManager& game, BadgeManager& badges) {
  Node& node = Group(canvas, "bottomMenu").Filling().Hidden();
  MainUi& menu = node.Add<MainUi>();
  game.mMainUi = &menu;

  // Added before the slide, so that the open slide covers it.
  const ButtonWidget more = IconButton(node, "moreButton", "mark_up", style::kYellow).Sized({240, 116});
  menu.moreButton = more.AtBottom(kBarHeight + 10).OnClick(menu, &MainUi::MoreClick);
  badges.moreBadge = Badge(more);

  Node& panels = BuildSlide(node, menu, badges);
  // Added after the slide, so that the counters stay in front of its lower end.
  BuildCounters(node, menu);
  BuildRisingTexts(menu);
  return panels;
}

}  // namespace pluvenna
