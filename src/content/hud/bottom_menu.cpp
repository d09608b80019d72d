#include "content/hud/parts.h"
#include "content/ui/windows.h"
#include "core/game_manager.h"
#include "engine/animation/animation.h"
#include "shell/badge_manager.h"
#include "shell/main_ui.h"

namespace pluvenna {
namespace {

constexpr float kBarHeight = 132;
constexpr float kMenuHeight = 1000;
constexpr float kTabStripHeight = 140;
constexpr Vec2 kTabSize{218, 116};
constexpr int kRisingTexts = 6;

// The chosen tab's icon hops up to make room for its caption.
void AnimateTab(Animation& animation) {
  constexpr float kSeconds = 0.25f;
  constexpr Vec3 kRaised{0, 36, 0};
  animation.Add(MainUi::kTabChosenClip, kSeconds)
      .Move("icon", {{0, Vec3(0)}, {kSeconds, kRaised, Ease::Back}})
      .Grow("icon", {{0, 1}, {kSeconds, 1.12f, Ease::Back}})
      .Show("label", {{0, true}});
  animation.Add(MainUi::kTabLeftClip, kSeconds)
      .Move("icon", {{0, kRaised}, {kSeconds, Vec3(0)}})
      .Grow("icon", {{0, 1.12f}, {kSeconds, 1}})
      .Show("label", {{0, false}});
}

void BuildTabs(Node& strip, MainUi& menu, BadgeManager& badges) {
  const std::pair<const char*, void (MainUi::*)()> tabs[] = {{"islandTab", &MainUi::BackgroundLevelClick},
                                                             {"skillTab", &MainUi::SkillClick},
                                                             {"slimeTab", &MainUi::SlimeLevelClick},
                                                             {"ridesTab", &MainUi::RidesClick}};
  for (int i = 0; i < MainUi::kTabCount; ++i) {
    const ButtonWidget tab =
        BareButton(strip, tabs[i].first).Sized(kTabSize).AtLeft(14 + i * (kTabSize.x + 10));
    tab.OnClick(menu, tabs[i].second);
    menu.mainMenuBg[i] = Plate(*tab.content, menu.menuOffColor, 30).Filling();
    menu.mainMenu[i] = Icon(*tab.content, {}, 92);
    menu.mainMenuText[i] = Label(*tab.content, style::kHeading.Sized(36)).Wide(8).High(44).AtBottom(3);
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
  Node& panels = Group(slide, "panels").Filling({22, kTabStripHeight + 12, 22, kBarHeight + 6});

  const ImageWidget rim = Plate(slide, Color::Hex(0x2592A3), 44).Wide().High(kTabStripHeight + 6).AtTop(0);
  Node& strip = Plate(rim.CatchingPresses(), Color::Hex(0x3DB8C6), 42).Filling({.bottom = 8});
  BuildTabs(strip, menu, badges);
  const ButtonWidget less = IconButton(strip, "lessButton", "mark_up", style::kYellow, 112).AtRight(22, -2);
  Place(less.icon->GetNode()).Tilted(180);
  less.OnClick(menu, &MainUi::MoreClick);
  return panels;
}

VellText* Counter(Node& bar, std::string name, Sprite icon, float left, float width) {
  const ImageWidget pill = Inset(bar).Named(std::move(name)).Sized({width, 76}).AtLeft(left, -2);
  pill->sliceScale = 0.8f;
  Icon(pill, std::move(icon), 96).AtLeft(-24);
  return Label(pill, style::kLight.Sized(44).Right()).Filling({.left = 78, .right = 26});
}

void BuildCounters(Node& parent, MainUi& menu) {
  const GroupWidget bar = Group(parent, "counters").Wide().High(kBarHeight).AtBottom(0);
  Card(bar).Filling({-30, 0, -30, -60});
  menu.heartCount = Counter(bar, "heartCounter", "heart", 48, 400);
  menu.cashCount = Counter(bar, "cashCounter", "gem", 494, 330);
  menu.slimeCount = Counter(bar, "slimeCounter", "slime", 870, 184);
}

void BuildRisingTexts(Node& parent, MainUi& menu) {
  constexpr float kSeconds = 1.3f;
  const TextStyle gainStyle = style::kCaption.Sized(48).Outlined(5, Color::Hex(0xD93D72));
  for (int i = 0; i < kRisingTexts; ++i) {
    // Gains that come together start at different heights, and so can all be read.
    const float start = kBarHeight - 20 + i % 3 * 56;
    const LabelWidget text = Label(parent, gainStyle).Sized({400, 60}).AtBottomLeft(30, start).Hidden();
    Animation& animation = text.GetNode().Add<Animation>();
    animation.autoPlay = "Rise";
    animation.Add("Rise", kSeconds)
        .Move("", {{0, Vec3(0)}, {kSeconds, kUp * 190.0f, Ease::Linear}})
        .Grow("", {{0, 0.6f}, {0.25f, 1, Ease::Back}})
        .Float("", {{kSeconds * 0.6f, 1}, {kSeconds, 0}},
               [label = text.Get()](Node&, float a) { label->color.a = a; })
        .EventAtEnd("Risen", i);
    animation.On("Risen", menu, &MainUi::HeartTextEffectEnd);
    menu.heartEffect.push_back(text);
    menu.heartEffectText.push_back(text);
  }
}

}  // namespace

Node& BuildBottomMenu(Node& canvas, GameManager& game, BadgeManager& badges) {
  Node& node = Group(canvas, "bottomMenu").Filling().Hidden();
  MainUi& menu = node.Add<MainUi>();
  game.mMainUi = &menu;

  const ButtonWidget more = IconButton(node, "moreButton", "mark_up", style::kYellow).Sized({240, 116});
  menu.moreButton = more.AtBottom(kBarHeight + 10).OnClick(menu, &MainUi::MoreClick);
  badges.moreBadge = Badge(more);

  Node& panels = BuildSlide(node, menu, badges);
  BuildCounters(node, menu);
  BuildRisingTexts(node, menu);
  return panels;
}

}  // namespace pluvenna
