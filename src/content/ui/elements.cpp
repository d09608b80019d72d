/*
 * Makes the parts of windows out of nodes: most functions add a child, give it an image, text or
 * layout, and return a widget for placing it. Parts made of several nodes return the outer node
 * together with the component that callers want to change, so that moving the widget moves the
 * whole. The small motions at the end are looping clips on an Animation of the node, apart from
 * Jiggle, which plays once per call.
 */
#include "content/ui/elements.h"

#include "engine/animation/animation.h"

namespace pluvenna {
namespace {

// The corner radius that the sprite "round" is drawn with.
constexpr float kRoundRadius = 48;

// The image goes on `node` itself, not on a child, which lets RowCard turn an existing root into a
// card.
ImageWidget Surface(Node& node, Sprite sprite) {
  Image& image = node.Add<Image>();
  image.sprite = std::move(sprite);
  return ImageWidget(image);
}

Widget<ListLayout> Stack(Node& parent, Axis axis, float spacing, float gravity) {
  ListLayout& layout = parent.AddChild().Add<ListLayout>();
  layout.axis = axis;
  layout.spacing = spacing;
  layout.gravity = gravity;
  // The layout keeps the size it is given; ScrollView turns this back on for its rows.
  layout.fitsContents = false;
  return Widget(layout);
}

TextFitter& FitAround(Node& node, Text& text, float maxTextWidth) {
  TextFitter& fitter = node.Add<TextFitter>();
  fitter.text = &text;
  fitter.maxTextWidth = maxTextWidth;
  return fitter;
}

// Starts once the clip has its tracks: the node may be active already.
void Repeat(Node& node, Clip clip) {
  Animation& animation = node.Add<Animation>();
  animation.autoPlay = animation.Add(std::move(clip.Loop())).name;
  // `autoPlay` covers later activations, while a node that is active by now has to be started by
  // hand.
  if (node.ActiveInHierarchy()) animation.Play(animation.autoPlay);
}

}  // namespace

LabelWidget Label(Node& parent, const TextStyle& textStyle, std::string_view text) {
  VellText& label = parent.AddChild("label").Add<VellText>();
  label.SetStyle(textStyle);
  label.SetText(text);
  return LabelWidget(label);
}

LabelWidget FittedLabel(Node& parent, const TextStyle& textStyle, float maxWidth, std::string_view text) {
  const LabelWidget label = Label(parent, textStyle, text);
  FitAround(label, *label.Get(), maxWidth);
  return label;
}

ImageWidget Picture(Node& parent, Sprite sprite) {
  // The sprite is copied here, not moved, because its size is still read afterwards.
  return Surface(parent.AddChild("picture"), sprite).Sized(sprite.Size());
}

ImageWidget Icon(Node& parent, Sprite sprite, float size) {
  const ImageWidget icon = Surface(parent.AddChild("icon"), std::move(sprite)).Sized(Vec2(size));
  icon->preserveAspect = true;
  return icon;
}

ImageWidget IconPlate(Node& parent, Sprite sprite, float size, Color tint) {
  const ImageWidget plate = Plate(parent, style::Pale(tint), size * 0.2f).Sized(Vec2(size));
  // Placing the result moves the plate, while `->` reaches the icon. At size 100 the plate's
  // radius is 20 and the icon is inset by 8.
  return {plate, *Icon(plate, std::move(sprite), 0).Filling(size * 0.08f).Get()};
}

ImageWidget RadiantIcon(Node& parent, Sprite sprite, float size, Color tint) {
  const GroupWidget group = Group(parent).Sized(Vec2(size));
  // Rays and icon are separate nodes, so each has its own Animation and the icon does not turn.
  // The rays are added first to lie behind, and stick out of the group, whose size stays that of
  // the icon.
  Spin(Icon(group, "rays", size * 1.9f).Tinted(tint.WithAlpha(0.75f)), 24);
  const ImageWidget icon = Icon(group, std::move(sprite), size);
  Bob(icon, size * 0.03f, 2.2f);
  return {group, *icon.Get()};
}

ImageWidget Plate(Node& parent, Color color, float radius) {
  const ImageWidget plate = Surface(parent.AddChild("plate"), "round").Tinted(color);
  // Scaling the corners lets one sprite serve for different radii: 24 gives 0.5.
  plate->sliceScale = radius / kRoundRadius;
  return plate;
}

ImageWidget Card(Node& parent) {
  const GroupWidget card = Group(parent, "card");
  // The negative margins let the shadow reach out beyond the card. Its middle is left undrawn, as
  // the card covers it.
  Picture(card, "shadow").Filling({-36, -24, -36, -48}).Tinted(style::kInk.WithAlpha(0.5f))->fillCenter =
      false;
  return {card, *Picture(card, "card").Filling().CatchingPresses().Get()};
}

ImageWidget Well(Node& parent) { return Picture(parent, "well"); }

ImageWidget Inset(Node& parent) { return Plate(parent, style::kDark, 24); }

ImageWidget RowCard(Node& node, float height) { return Surface(node, "row").Wide().High(height); }

ImageWidget Ribbon(Node& parent, Color tint, VellText*& caption) {
  const ImageWidget flag = Picture(parent, "tag").Tinted(tint).Sized({190, 56});
  caption = Label(flag, style::kSmallCaption).Filling({14, 4, 28, 4});
  return flag;
}

GroupWidget Badge(Node& parent) {
  const GroupWidget badge = Group(parent, "badge").Sized({48, 48}).AtTopRight(-8, -8).Hidden();
  // The badge is hidden by now, so the pulse does not start here but through `autoPlay`, when the
  // badge is shown. It scales the icon alone and leaves the group at its corner.
  Pulse(Icon(badge, "badge", 48));
  return badge;
}

LabelWidget SpeechBubble(Node& parent, const TextStyle& textStyle, float maxTextWidth) {
  constexpr Vec2 kPadding{34, 26};
  // The tail's upper end covers the bubble's outline.
  constexpr float kTailOverlap = 11;
  const GroupWidget tip = Group(parent, "bubble");
  const Sprite tail = "bubble_tail";
  // The bubble stands on its tail: a tail 40 high would lift it by 29. The tail is added after it,
  // to be drawn over the outline.
  const ImageWidget bubble = Picture(tip, "bubble").AtBottom(tail.Size().y - kTailOverlap);
  Picture(tip, tail).AtBottom(0);
  const LabelWidget label = Label(bubble, textStyle).Wide(kPadding.x).Tall(kPadding.y, kPadding.y);
  TextFitter& fitter = FitAround(bubble, *label.Get(), maxTextWidth);
  // Has to match the label's insets above, or the bubble would be fitted to a different space than
  // the text gets.
  fitter.margin = kPadding;
  fitter.minSize = {160, 96};
  return {tip, *label.Get()};
}

BarWidget ProgressBar(Node& parent, Color tint) {
  const ImageWidget track = Plate(parent, Color::Hex(0xC9B491), 32).Sized({400, 48});
  BarWidget bar{Placeable<BarWidget>(track.GetNode())};
  bar.fill = Picture(track, "bar_fill").Filling(4).Tinted(tint);
  bar.fill->sliceScale = 1.5f;
  // Added after the fill, so that the text stays readable on top of it.
  bar.text = Label(track, style::kSmallCaption).Wide(style::kGap).Tall(2, 2);
  return bar;
}

Widget<ListLayout> Strip(Node& parent, float spacing, float gravity) {
  return Stack(parent, Axis::Horizontal, spacing, gravity);
}

Widget<ListLayout> Column(Node& parent, float spacing, float gravity) {
  return Stack(parent, Axis::Vertical, spacing, gravity);
}

ListWidget ScrollView(Node& parent) {
  const ImageWidget well = Well(parent).Named("list");
  // The clear image catches presses in the gaps between rows too, so that a drag can begin there.
  const ImageWidget window = Surface(well.GetNode().AddChild("window"), {}).Tinted(kClear).CatchingPresses();
  // Rows slide under the well's upper lip, and are cut where its corners no longer show.
  window.Wide().Tall(8, 4);

  ListWidget view{Placeable<ListWidget>(well.GetNode())};
  const auto rows = Column(window, style::kGap * 0.75f, 0).Named("rows").Wide(style::kGap).AtTop(0);
  // The height has to follow the rows, or the list could not tell how far there is to scroll.
  rows->fitsContents = true;
  rows->padding = style::kGap * 0.75f;
  view.layout = rows;
  view.content = rows;
  view.list = &window.GetNode().Add<ScrollList>();
  view.list->content = rows;
  // The track belongs to the well and not to the window, so it stays in place while the rows move.
  const GroupWidget track = Group(well).Sized({8, 0}).Tall(32, 32).AtRight(4);
  view.list->thumb = Plate(track, style::kSoftInk.WithAlpha(0.55f), 4).Filling();
  return view;
}

ConditionsWidget ConditionLines(Node& parent, int count) {
  constexpr float kLineHeight = 42, kMarkSize = 36;
  const ImageWidget inset = Inset(parent).Named("conditions");
  const auto lines = Column(inset, 0).Filling();
  ConditionsWidget conditions{Placeable<ConditionsWidget>(inset.GetNode())};
  // The three vectors run in parallel: index i in each belongs to the same line. Hiding a
  // `needObj` closes the gap, since a column stacks its active children.
  for (int i = 0; i < count; ++i) {
    const GroupWidget line = Group(lines).Wide(10, 14).High(kLineHeight);
    conditions.needObj.push_back(line);
    conditions.needIcon.push_back(Icon(line, "check", kMarkSize).AtLeft(0));
    conditions.needText.push_back(Label(line, style::kLight.Left()).Filling({.left = kMarkSize + 4}));
  }
  return conditions;
}

void Pulse(Node& node, float amount, float seconds) {
  // Starts and ends at 1, so the loop has no jump. By default it peaks at 1.12 after 0.55 seconds.
  Repeat(node, Clip("Pulse", seconds).Grow("", {{0, 1}, {seconds / 2, 1 + amount}, {seconds, 1}}));
}

void Bob(Node& node, float height, float seconds) {
  Repeat(node,
         Clip("Bob", seconds).Move("", {{0, Vec3(0)}, {seconds / 2, kUp * height}, {seconds, Vec3(0)}}));
}

std::function<void()> Jiggle(Node& node) {
  constexpr float kSeconds = 0.55f;
  Animation& animation = node.Add<Animation>();
  // It also plays on activation, or one that was cut short would leave the node squashed.
  animation.autoPlay = "Jiggle";
  // Squashes wide and low, stretches narrow and tall, then springs back to the node's normal
  // scale.
  animation.Add("Jiggle", kSeconds)
      .Scale("", {{0, {1, 1, 1}},
                  {0.05f, {1.16f, 0.86f, 1}, Ease::Out},
                  {0.14f, {0.96f, 1.18f, 1}},
                  {kSeconds, {1, 1, 1}, Ease::Elastic}});
  // The call holds a reference to the Animation, so it must not be used after the node is gone.
  return [&animation] { animation.Play("Jiggle"); };
}

void Spin(Node& node, float seconds) {
  // Linear, so that the turning does not slow down at the seam, where -360 degrees looks the same
  // as 0.
  Repeat(node, Clip("Spin", seconds).Turn("", {{0, Vec3(0)}, {seconds, {0, 0, -360}, Ease::Linear}}));
}

}  // namespace pluvenna
