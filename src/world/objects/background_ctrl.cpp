/*
 * Animates a newly opened piece of the island. EffectShow starts the ColorChange routine, which
 * lifts the piece past its resting place, lets it settle, calls back and then fades the overlay in
 * and out three times. A separate timer hides the effect node.
 */
#include "world/objects/background_ctrl.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/tween.h"

namespace pluvenna {
namespace {

constexpr float kSunkDepth = 9;
constexpr float kOvershoot = 0.5f;
constexpr float kRiseSeconds = 1 / 1.2f;
constexpr float kSettleSeconds = 0.25f;
constexpr float kPauseAfterSettling = 0.3f;
constexpr int kFlashCount = 3;
constexpr float kHalfFlashSeconds = 1;
constexpr float kEffectTime = 6;

}  // namespace

void BackgroundCtrl::EffectShow(std::function<void()> callback) {
  EffectHide();
  StartRoutine(ColorChange(std::move(callback)));
  // Counted from the start of the show, not from when the effect appears. The rise, settling and
  // pause take about 1.4 seconds, so the effect is seen for about 4.6, and the flashes outlast it
  // by about 1.4.
  Invoke(kEffectTime, &BackgroundCtrl::EffectHide);
}

void BackgroundCtrl::EffectHide() { effect->SetActive(false); }

Routine BackgroundCtrl::ColorChange(std::function<void()> callback) {
  // Read before the first move, since the piece must come back to exactly this position.
  const Vec3 oriPos = GetNode().Position();
  const Vec3 startPos = oriPos - kSunkDepth * kUp;
  const Vec3 peak = oriPos + kOvershoot * kUp;
  // Tinted before it is enabled, so the overlay does not appear in a colour left from before.
  Tint(startColor);
  bg->SetEnabled(true);

  co_await Move(startPos, peak, kRiseSeconds);
  co_await Move(peak, oriPos, kSettleSeconds);
  co_await Seconds(kPauseAfterSettling);
  if (callback) callback();
  effect->SetActive(true);

  for (int flash = 0; flash < kFlashCount; ++flash) {
    co_await Fade(startColor, endColor);
    co_await Fade(endColor, startColor);
  }
  bg->SetEnabled(false);
}

Routine BackgroundCtrl::Move(Vec3 from, Vec3 to, float seconds) {
  return Tween(seconds, [this, from, to](float share) { GetNode().SetPosition(glm::mix(from, to, share)); });
}

Routine BackgroundCtrl::Fade(Color from, Color to) {
  return Tween(kHalfFlashSeconds, [this, from, to](float share) { Tint(Lerp(from, to, share)); });
}

void BackgroundCtrl::Tint(Color color) { bg->properties.Set("_Color", color); }

}  // namespace pluvenna
