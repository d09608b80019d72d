// What floats over the island. Each element's origin is the point of the world that it follows.

#include "content/hud/parts.h"
#include "content/kit/understudy.h"
#include "content/ui/windows.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "core/slime/speak_heart_ui.h"
#include "core/slime/speak_ui.h"
#include "shell/in_game_canvas.h"
#include "shell/present_ui.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

constexpr Vec2 kRoundBubble{150, 164};
// From a slime's middle to just over its head, and to just under its foot.
constexpr float kHeadroom = 52;
constexpr float kFootroom = 42;

// Keeps its node's scale on the screen within limits, while the camera's zoom scales the element it is part
// of.
class SizeLimits : public LayoutElement {
 public:
  SizeLimits(const Node& element, float least, float most) : element(element), least(least), most(most) {}

  void Arrange() override {
    const float zoom = element.LocalScale().x;
    GetNode().SetLocalScale(std::clamp(zoom, least, most) / zoom);
  }

 private:
  const Node& element;
  float least;
  float most;
};

// Lifts a line of speech over its slime's gauge while that is open, and otherwise keeps it by the speaker.
class OverGauge : public LayoutElement {
 public:
  explicit OverGauge(const SpeakUi& speech) : speech(speech) {}

  void Arrange() override {
    SpeakHeartUi* const* heart = GameManager::Instance->mSpeakHeartUi.Find(speech.slimeStringIndex);
    const bool gaugeOpen =
        heart && (*heart)->heartObj->ActiveSelf() && (*heart)->slimetitle->GetNode().ActiveSelf();
    GetNode().SetLocalPosition(kUp * (kHeadroom + (gaugeOpen ? kRoundBubble.y - 14 : 0)));
  }

 private:
  const SpeakUi& speech;
};

// A round bubble that bobs on the tip of its tail. Returns the round part.
Node& RoundBubble(Node& parent, float height) {
  const ImageWidget bubble = Picture(parent, "bubble_round").Sized(kRoundBubble).AtBottom(height);
  Bob(bubble, 6, 1.6f);
  return Group(bubble).Sized(Vec2(kRoundBubble.x)).AtTop(-4);
}

Node& BuildGauge(Node& parent, SpeakHeartUi& bubble) {
  constexpr float kHeartSize = 112;
  const GroupWidget gauge = Group(parent, "gauge");
  PopIn(gauge);
  Node& inside = RoundBubble(gauge, kHeadroom);
  Icon(inside, "heart", kHeartSize).Centered({0, -6}).Tinted(kWhite.WithAlpha(0.4f));
  bubble.heartIcon = Icon(inside, "heart", kHeartSize).Centered({0, -6});
  bubble.heartIcon->fill = Fill::Vertical;
  return gauge;
}

// It can be spotted in the widest view, and does not smother a neighbour who is in focus.
Node& BuildBeatingHeart(Node& parent, const Node& element) {
  Node& holder = Group(parent, "beatingHeart").Centered({0, kHeadroom + 6});
  holder.Add<SizeLimits>(element, 0.32f, 1.1f);
  const GroupWidget popping = Group(holder);
  PopIn(popping);
  Pulse(Picture(popping, "bubble_heart").Sized({108, 102}).AtBottom(0), 0.1f, 1.2f);
  return holder;
}

// Only a slime in focus wears its tag, which the camera's zoom then enlarges two and a half times.
LabelWidget BuildNameTag(Node& parent) {
  const LabelWidget name = Label(parent, style::kCaption.Sized(21).Outlined(2.2f, style::kInk));
  return name.Named("nameTag").Sized({360, 28}).AtTop(kFootroom);
}

void BuildHeartBubble(Node& node) {
  node.layer = kInGameUiLayer;
  SpeakHeartUi& bubble = node.Add<SpeakHeartUi>();
  bubble.rect = Place(node);
  bubble.heartObj = Group(node, "heart");
  Node& gauge = BuildGauge(*bubble.heartObj, bubble);
  Node& heart = BuildBeatingHeart(*bubble.heartObj, node);

  // As large as the gauge, and never too small to hit.
  bubble.heartButton = BareButton(node, "heartButton")
                           .Sized({160, 180})
                           .AtBottom(kHeadroom - 10)
                           .OnClick(bubble, &SpeakHeartUi::Click);
  bubble.heartButton->Add<SizeLimits>(node, 0.42f, kInfinity);
  bubble.slimetitle = BuildNameTag(node);

  // Forty gauges would hide the island, so each is a plain heart until its slime is in focus.
  Understudy(bubble.slimetitle->GetNode(), heart);
  Understudy(heart, gauge);
}

void BuildSpeechBubble(Node& node) {
  node.layer = kInGameUiLayer;
  SpeakUi& bubble = node.Add<SpeakUi>();
  bubble.rect = Place(node);
  // Small and wide, so that over a focused slime it fits between the heart bubble and the top bar.
  Node& perch = Group(node);
  perch.Add<OverGauge>(bubble);
  perch.Add<SizeLimits>(node, 1.3f, 2.5f);
  Node& holder = Group(perch);
  holder.SetLocalScale(0.58f);
  for (const auto& [x, tilt] : {std::pair{-24.0f, 3.0f}, {0.0f, 0.0f}, {24.0f, -3.0f}}) {
    const LabelWidget shape = SpeechBubble(holder, style::kBody.Sized(36).OneLine(), 620).Centered({x, 0});
    PopIn(shape.Tilted(tilt));
    bubble.speakObj.push_back(shape.Hidden());
    bubble.desc.push_back(shape);
  }
}

void BuildPresentIcon(Node& node) {
  node.layer = kInGameUiLayer;
  PresentUi& present = node.Add<PresentUi>();
  present.rect = Place(node);
  Node& perch = Group(node).Centered({0, kHeadroom});
  perch.Add<SizeLimits>(node, 0.3f, 1.3f);
  present.icon = Icon(RoundBubble(perch, 0), {}, 102);
}

SpeakUi& BuildMoveHint(Node& parent) {
  const LabelWidget hint =
      SpeechBubble(parent, style::kBody, 600).Named("moveHint").Centered({0, 520}).Hidden();
  hint->SetText("끌어서 옮길 곳을 골라 주세요.");
  SpeakUi& bubble = hint.GetNode().Add<SpeakUi>();
  bubble.rect = hint;
  return bubble;
}

}  // namespace

void BuildBubbles(Node& canvas, GameManager& game, PoolingManager& pools) {
  InGameCanvas& layer = canvas.Add<InGameCanvas>();
  layer.buildingParent = Group(canvas, "buildingParent").Filling();
  layer.heartParent = Group(canvas, "heartParent").Filling();
  layer.speakParent = Group(canvas, "speakParent").Filling();
  game.mSlimeMoveSpeakUi = &BuildMoveHint(canvas);

  pools.UI.push_back({PoolingData::SPEAK_HEART_UI, BuildHeartBubble, 1});
  pools.UI.push_back({PoolingData::SPEAK_UI, BuildSpeechBubble, 1});
  pools.UI.push_back({PoolingData::PRESENT_UI, BuildPresentIcon, GameManager::kPresentCount});
}

}  // namespace pluvenna
