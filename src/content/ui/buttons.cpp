/*
 * Builds buttons in layers, each kind starting from a simpler one. BareButton makes a clear area
 * that takes the press and, inside it, a body that dips; FaceButton puts a picture and an inset
 * content node into that body, and the other kinds fill the content with icons and captions. A
 * press starts a routine on the body, which sinks, waits for the release and springs back.
 */
#include "content/ui/buttons.h"

#include "engine/animation/ease.h"
#include "engine/scene/time.h"

namespace pluvenna {
namespace {

// The face sprites' lower lip and shadow, which contents keep clear of.
constexpr Margins kFaceMargins{14, 6, 14, 19};

// Squashes its node while the button is down, and lets it spring back like jelly.
class Dip : public Component {
 public:
  // A quick second press has to end the routine of the first, or both would set the depth in the
  // same frame.
  explicit Dip(Button& button) : button(button) {
    button.pressed.Subscribe(*this, [this] {
      StopAllRoutines();
      StartRoutine(Play());
    });
  }

 private:
  static constexpr float kPressSeconds = 0.06f;
  static constexpr float kSpringSeconds = 0.45f;
  static constexpr float kSink = 5;
  static constexpr Vec3 kSquash{0.03f, 0.09f, 0};

  // A button that is hidden in mid-dip comes back in its resting pose.
  void OnDisable() override { SetDepth(0); }

  // Depth 0 is at rest; 1 is fully down, 5 units lower and scaled to 0.97 by 0.91. The position is
  // set outright, so the node must rest at zero.
  void SetDepth(float depth) {
    GetNode().SetLocalScale(1.0f - kSquash * depth).SetLocalPosition(-kUp * kSink * depth);
  }

  // Even the briefest tap goes all the way down, so that it is seen.
  Routine Play() {
    // Ends when the way down is complete and the finger is up. While the button is held, `t` runs
    // past 1 and the clamp keeps it at the bottom.
    for (float t = 0; t < 1 || button.Down();) {
      t += Time::Delta() / kPressSeconds;
      SetDepth(Clamp01(t));
      co_await NextFrame();
    }
    for (float t = 0; t < 1;) {
      t += Time::Delta() / kSpringSeconds;
      SetDepth(1 - Eased(Ease::Elastic, Clamp01(t)));
      co_await NextFrame();
    }
  }

  Button& button;
};

// An icon and a label, side by side in the middle of `parent`.
GroupWidget IconAndLabel(Node& parent, float iconSize, const TextStyle& textStyle, float width, Image*& icon,
                         VellText*& label, Sprite sprite) {
  constexpr float kSpacing = 8;
  const auto strip = Strip(parent, kSpacing);
  if (sprite) icon = Icon(strip, sprite, iconSize);
  // The label gets what the icon leaves: in the pill button, 364 - 68 - 8 = 288. Without a sprite
  // it gets the whole width, and `icon` is left as it was.
  label = FittedLabel(strip, textStyle, width - (sprite ? iconSize + kSpacing : 0));
  return Place(strip);
}

}  // namespace

ButtonWidget BareButton(Node& parent, std::string name) {
  // The area that takes the press keeps its size while the button dips.
  const ImageWidget area = Picture(parent, {}).Named(std::move(name)).Tinted(kClear).CatchingPresses();
  // The widget stands for the press area, so sizing it later resizes the area, and the body that
  // fills it follows.
  ButtonWidget made(area.GetNode());
  made.button = &area.GetNode().Add<Button>();
  made.content = Group(area, "body").Filling();
  made.content->Add<Dip>(*made.button);
  return made;
}

ButtonWidget FaceButton(Node& parent, std::string name, Sprite face) {
  ButtonWidget made = BareButton(parent, std::move(name)).Sized({360, 120});
  made.face = Picture(*made.content, std::move(face)).Filling();
  // From here on `content` is this inner node instead of the body. It is still under the body, so
  // it dips along with the face.
  made.content = Group(*made.content, "content").Filling(kFaceMargins);
  return made;
}

ButtonWidget PillButton(Node& parent, std::string name, std::string_view caption, Sprite face) {
  ButtonWidget made = FaceButton(parent, std::move(name), std::move(face));
  made.caption = Label(*made.content, style::kCaption, caption).Wide(10).Tall(0, 0);
  return made;
}

ButtonWidget PillButton(Node& parent, std::string name, Sprite icon, std::string_view caption, Sprite face) {
  constexpr Vec2 kSize{420, 120};
  ButtonWidget made = FaceButton(parent, std::move(name), std::move(face)).Sized(kSize);
  // The label's limit is worked out from kSize, so a caller who changes the width afterwards does
  // not change the limit.
  IconAndLabel(*made.content, 68, style::kCaption, kSize.x - 56, made.icon, made.caption, std::move(icon));
  made.caption->SetText(caption);
  return made;
}

ButtonWidget IconButton(Node& parent, std::string name, Sprite icon, Sprite face, float size) {
  ButtonWidget made = FaceButton(parent, std::move(name), std::move(face)).Sized({size, size + 6});
  made.icon = Icon(*made.content, std::move(icon), 0).Filling(size * 0.05f);
  return made;
}

ButtonWidget TileButton(Node& parent, std::string name, Sprite icon, std::string_view caption, Sprite face) {
  ButtonWidget made = FaceButton(parent, std::move(name), std::move(face)).Sized({260, 220});
  const ButtonFace shown = StateFace(*made.content, std::move(icon), caption);
  made.icon = shown.icon;
  made.caption = shown.caption;
  return made;
}

ButtonWidget CloseButton(Node& card) {
  const ButtonWidget made =
      IconButton(card, "closeButton", "mark_close", style::kRed, 104).AtTopRight(-14, -26);
  // Replaces the margin of 5 percent that IconButton gave the icon.
  Place(made.icon->GetNode()).Filling(10);
  return made;
}

ButtonWidget TabButton(Node& parent, std::string name, Sprite icon, std::string_view caption) {
  return PillButton(parent, std::move(name), std::move(icon), caption, "button_white").High(112);
}

ButtonFace AmountFace(Node& content, Sprite icon, std::string_view caption) {
  constexpr float kLine = 23;
  ButtonFace face{.obj = Group(content, "amountFace").Filling()};
  // Caption and icon row are both 46 high and centred 23 above and below the middle, so they meet
  // there without overlapping.
  face.caption =
      Label(*face.obj, style::kSmallCaption, caption).Wide(10).High(2 * kLine).Centered({0, kLine});
  const float width = RectTransform::Of(content).Size().x - 16;
  IconAndLabel(*face.obj, 2 * kLine, style::kSmallCaption, width, face.icon, face.value, std::move(icon))
      .Centered({0, -kLine});
  return face;
}

ButtonFace StateFace(Node& content, Sprite icon, std::string_view caption) {
  ButtonFace face{.obj = Group(content, "stateFace").Filling()};
  // The caption reaches up to 9 + 44 = 53 from the bottom, so a margin of 56 keeps the icon just
  // above it.
  face.icon = Icon(*face.obj, std::move(icon), 0).Filling({.top = 10, .bottom = 56});
  face.caption = Label(*face.obj, style::kSmallCaption, caption).Wide(10).High(44).AtBottom(9);
  return face;
}

PriceButtonWidget PriceButton(Node& parent, std::string name, Vec2 size) {
  // Sized before the faces are added, because AmountFace measures the content to limit its value's
  // width.
  const ButtonWidget plain = PillButton(parent, std::move(name), "", style::kGreen).Sized(size);
  PriceButtonWidget made(plain.GetNode());
  made.button = plain.button;
  made.face = plain.face;
  made.content = plain.content;
  made.goods = AmountFace(*made.content, "heart");
  made.normal = {.obj = &plain.caption->GetNode(), .caption = plain.caption};
  made.lock = StateFace(*made.content, "lock");
  // The three faces lie over one another in the same content, so a controller has to hide one when
  // it shows another.
  made.normal.obj->SetActive(false);
  made.lock.obj->SetActive(false);
  return made;
}

}  // namespace pluvenna
