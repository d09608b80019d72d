/*
 * Creates the island's effects and hands pointers to them to the game and the effect manager.
 * BuildEffects makes the weather first, because the magic tree and the skills' effects all use its
 * animations, and then registers builders for the pooled effects. BuildHeartEffects later finds
 * the same manager in the scene and adds the effects that live on the canvases, so it depends on
 * the first having run.
 */
#include "content/effects/effects.h"

#include "content/effects/bursts.h"
#include "content/effects/effect_kit.h"
#include "content/effects/magic_tree.h"
#include "content/effects/spectacles.h"
#include "content/kit/palette.h"
#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "world/effects/effect_manager.h"
#include "world/effects/heart_effects.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

// A reward's hearts are in the air for a second and a half, and a full island pays several a second.
constexpr int kHeartEffectCount = 12;
constexpr int kTouchEffectCount = 8;

constexpr std::array kSparkleColors{kWhite, palette::kYellow, palette::kBlossom};
// The number of sizes sets the number of pieces in an effect: eight sparkles here and five hearts
// below.
constexpr std::array kSparkleSizes{76.0f, 52.0f, 64.0f, 44.0f, 70.0f, 48.0f, 58.0f, 40.0f};
constexpr std::array kHeartSizes{58.0f, 64.0f, 72.0f, 80.0f, 92.0f};

// `sprite` names both the node and its picture. Effects keep pointers to the returned rect, so a
// piece has to live as long as its effect.
RectTransform& AddPiece(Node& effect, const char* sprite, float size, Color color) {
  Node& piece = effect.AddChild(sprite);
  Image& image = piece.Add<Image>();
  image.sprite = sprite;
  image.color = color;
  RectTransform& rect = RectTransform::Of(piece);
  rect.sizeDelta = Vec2(size);
  return rect;
}

// `Effect` needs a `rect` and a list `effectRect`. The node comes back inactive, with its sparkles
// already in the list.
template <class Effect>
Effect& AddSparkleEffect(Node& canvas, std::string name) {
  Node& node = effects::AddHidden(canvas, std::move(name));
  Effect& effect = node.Add<Effect>();
  effect.rect = &RectTransform::Of(node);
  for (std::size_t i = 0; i < kSparkleSizes.size(); ++i) {
    // Three colours cycle through eight sizes, so the fourth sparkle, of size 44, is white again.
    effect.effectRect.push_back(
        &AddPiece(node, "sparkle", kSparkleSizes[i], kSparkleColors[i % kSparkleColors.size()]));
  }
  return effect;
}

}  // namespace

void BuildEffects(Node& root, GameManager& game) {
  const effects::Weather weather = effects::BuildWeather(root);
  game.mRainbowTreeCtrl = &BuildMagicTree(root, *weather.light);

  Node& node = root.AddChild("EffectManager");
  EffectManager& manager = node.Add<EffectManager>();
  manager.mRainEffectCtrl = &BuildHeartRain(node, weather);
  manager.mShootingStarEffectCtrl = &BuildStarShower(node, weather);
  manager.mWindLightEffectCtrl = &BuildBlossomWind(node, weather);

  auto& pools = root.GetInChildren<PoolingManager>()->EFFECT;
  // An entry holds the pool's key, the function that furnishes a node, and a count. The first
  // three counts come from EffectManager, so they are changed there.
  pools.push_back({PoolingData::SLIME_TOUCH_EFFECT, BuildTouchBurst, EffectManager::kSlimeTouchCount});
  pools.push_back({PoolingData::RIDES_CREATE_EFFECT, BuildRideBurst, EffectManager::kRidesCreateCount});
  pools.push_back({PoolingData::SHOOTING_WAVE_EFFECT, BuildShootingWave, EffectManager::kShootingWaveCount});
  pools.push_back({PoolingData::GARGO_CREATE_EFFECT, BuildCreationBurst, 1});
}

void BuildHeartEffects(Node& root, Node& bubbleCanvas, Node& barCanvas, RectTransform& heartCounter) {
  EffectManager& manager = *root.GetInChildren<EffectManager>();
  manager.mHeartEffectTarget = &heartCounter;

  for (int i = 0; i < kTouchEffectCount; ++i) {
    manager.mHeartTouchEffectCtrl.push_back(
        &AddSparkleEffect<HeartTouchEffectCtrl>(bubbleCanvas, "heartTouchEffect"));
  }
  // Appends without clearing, so a second call would add a second set. The hearts follow the
  // sparkles as later children of the same node.
  for (int i = 0; i < kHeartEffectCount; ++i) {
    HeartEffectCtrl& effect = AddSparkleEffect<HeartEffectCtrl>(barCanvas, "heartEffect");
    for (const float size : kHeartSizes) {
      effect.heartRect.push_back(&AddPiece(effect.GetNode(), "heart", size, kWhite));
    }
    manager.mHeartEffectCtrl.push_back(&effect);
  }
}

}  // namespace pluvenna
