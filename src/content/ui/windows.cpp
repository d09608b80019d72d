/*
 * Builds canvases and the shared parts of windows: DialogCard lays a press-catching backdrop first
 * and then the card, which PopIn animates.
 */
#include "content/ui/windows.h"

#include "engine/animation/animation.h"

namespace pluvenna {

Node& AddCanvas(Node& parent, std::string name, int sortOrder) {
  Node& node = Group(parent, std::move(name)).Filling();
  node.Add<Canvas>().sortOrder = sortOrder;
  node.Add<CanvasGroup>();
  return node;
}

ImageWidget Backdrop(Node& parent, Color color) {
  return Picture(parent, {}).Named("backdrop").Filling().Tinted(color).CatchingPresses();
}

LabelWidget Title(Node& card, std::string_view text, Color tint) {
  // The banner's tails, and the hem below its face.
  constexpr Margins kFace{84, 8, 84, 26};
  constexpr float kHeight = 132;
  // The negative margin lifts the banner 52.8 above the card's edge, which leaves 79.2 of its 132
  // inside, within style::kTitleRoom.
  const ImageWidget banner = Picture(card, "banner").Named("title").Tinted(tint).AtTop(-kHeight * 0.4f);
  banner->sliceScale = kHeight / banner->sprite.Size().y;
  const LabelWidget label = Label(banner, style::kTitle, text).Filling(kFace);
  // The card must have its size before this runs, since the text limit is worked out here once: a
  // card 860 wide gives 860 - 2 * (108 + 80) = 484.
  TextFitter& fitter = banner.GetNode().Add<TextFitter>();
  fitter.text = label;
  fitter.margin = {kFace.left + 24, 0};
  fitter.minSize = {540, kHeight};
  // The corners stay free for the close button.
  fitter.maxTextWidth = RectTransform::Of(card).Size().x - 2 * (fitter.margin.x + 80);
  // Placing calls on the result move the banner, while the component is the text.
  return {banner, *label.Get()};
}

void PopIn(Node& node) {
  constexpr float kSeconds = 0.32f;
  Animation& animation = node.Add<Animation>();
  animation.autoPlay =
      animation.Add("PopIn", kSeconds).Grow("", {{0, 0.84f}, {kSeconds, 1, Ease::Back}}).name;
}

Node& DialogCard(Node& window, Vec2 size) {
  Backdrop(window);
  Node& card = Card(window).Sized(size);
  PopIn(card);
  return card;
}

}  // namespace pluvenna
