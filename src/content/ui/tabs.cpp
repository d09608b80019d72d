/*
 * Builds a tab's button with two looks stacked on it, its title, its clips and the page below, and
 * records the parts in a slot of the TabPair.
 */
#include "content/ui/tabs.h"

#include "engine/animation/animation.h"

namespace pluvenna {
namespace {

constexpr Vec2 kTabSize{466, 116};
constexpr float kIconSize = 76;
constexpr Vec2 kIconOffset{-118, 7};
constexpr float kBounceSeconds = 0.3f;

Node* AddLook(Node& tab, Sprite face, Color iconTint, Image*& icon) {
  const ImageWidget look = Picture(tab, std::move(face)).Filling();
  icon = Icon(look, {}, kIconSize).Centered(kIconOffset).Tinted(iconTint);
  return look;
}

}  // namespace

TabWidget AddTab(Node& card, TabPair& tabs, int index, std::string name) {
  // Index 0 goes left and any other value right: the centres lie (466 + 16) / 2 = 241 either side
  // of the card's middle, which leaves kGap between two buttons.
  const float side = index == 0 ? -1 : 1;
  const ButtonWidget button = BareButton(card, std::move(name))
                                  .Sized(kTabSize)
                                  .AtTop(style::kTitleRoom, side * (kTabSize.x + style::kGap) / 2);
  Node& body = Group(*button.content, "tab").Filling();
  tabs.tabOff[index] = AddLook(body, style::kOffLight, kWhite.WithAlpha(0.6f), tabs.tabOffIcon[index]);
  tabs.tabOn[index] = AddLook(body, style::kYellow, kWhite, tabs.tabOnIcon[index]);
  // Added after both looks, so the text stays in front of whichever is shown.
  tabs.tabTitle[index] = Label(body, style::kCaption).Filling({164, 6, 60, 19});

  Animation& animation = body.Add<Animation>();
  animation.Add(TabPair::kChosenClip, kBounceSeconds).Grow("", {{0, 0.92f}, {kBounceSeconds, 1, Ease::Back}});
  animation.Add(TabPair::kLeftClip, kBounceSeconds).Grow("", {{0, 1}, {kBounceSeconds, 0.95f, Ease::Out}});
  tabs.tabAnim[index] = &animation;

  // 96 + 116 + 16 = 228 below the card's top edge, clear of the buttons.
  const float top = style::kTitleRoom + kTabSize.y + style::kGap;
  Node& page = Group(card, "page").Filling({style::kMargin, top, style::kMargin, style::kMargin});
  tabs.tabContent[index] = &page;
  return {button, Badge(button), page};
}

}  // namespace pluvenna
