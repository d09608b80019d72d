// What floats over the island. Each element's origin is the point of the world that it follows.

#include "content/hud/parts.h"
#include "content/ui/windows.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "core/speak_heart_ui.h"
#include "core/speak_ui.h"
#include "shell/in_game_canvas.h"
#include "shell/present_ui.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

constexpr Vec2 kRoundBubble{150, 164};
// From a slime's middle to just over its head, and to just under its foot.
constexpr float kHeadroom = 44;
constexpr float kFootroom = 44;

// A round bubble that bobs on the tip of its tail. Returns the round part.
Node& RoundBubble(Node& parent, float height) {
  const ImageWidget bubble = Picture(parent, "bubble_round").Sized(kRoundBubble).AtBottom(height);
  Bob(bubble, 6, 1.6f);
  return Group(bubble).Sized(Vec2(kRoundBubble.x)).AtTop(-4);
}

void BuildHeartBubble(Node& node) {
  node.layer = kInGameUiLayer;
  SpeakHeartUi& bubble = node.Add<SpeakHeartUi>();
  bubble.rect = Place(node);

  const GroupWidget gauge = Group(node, "gauge");
  PopIn(gauge);
  Node& inside = RoundBubble(gauge, kHeadroom);
  Icon(inside, "heart", 104).Centered({0, -4}).Tinted(kWhite.WithAlpha(0.55f));
  bubble.heartIcon = Icon(inside, "heart", 104).Centered({0, -4});
  bubble.heartIcon->fill = Fill::Vertical;
  bubble.heartObj = gauge;

  // Wider than the bubble, which is small in the wide view.
  bubble.heartButton = BareButton(node, "heartButton")
                           .Sized({250, 250})
                           .AtBottom(kHeadroom - 20)
                           .OnClick(bubble, &SpeakHeartUi::Click);

  const TextStyle nameStyle = style::kCaption.Sized(26).Outlined(3, style::kInk);
  bubble.slimetitle = Label(node, nameStyle).Named("nameTag").Sized({360, 36}).AtTop(kFootroom);
}

void BuildSpeechBubble(Node& node) {
  node.layer = kInGameUiLayer;
  SpeakUi& bubble = node.Add<SpeakUi>();
  bubble.rect = Place(node);
  // Small and wide, so that over a focused slime it fits between the heart bubble and the top bar.
  Node& holder = Group(node).Centered({0, kHeadroom + kRoundBubble.y - 14});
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
  present.icon = Icon(RoundBubble(node, kHeadroom), {}, 102);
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
