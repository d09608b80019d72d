/*
 * Animates the pieces of both bursts, one step a frame. Initialize draws each piece's random
 * offset, a show puts the pieces at one point with their progress at 0, and Update steps them
 * until none is left and then hides the effect. The reward burst also takes its hearts through
 * burst, flight and landing, and tells the main menu of the gain only when sparkles and hearts are
 * both done.
 */
#include "world/effects/heart_effects.h"

#include "base/random.h"
#include "core/game_manager.h"
#include "engine/ui/rect_transform.h"
#include "shell/main_ui.h"
#include "world/effects/effect_manager.h"

namespace pluvenna {
namespace {

constexpr float kSparkleRadius = 140;
constexpr float kSlowestSparkle = 0.8f;
constexpr float kFastestSparkle = 1.2f;
// The twinkle runs at twice the pace of the move, so a sparkle has time for about one growth and
// one shrinking on its way, whatever its own speed.
constexpr float kTwinkleHalvesPerMove = 2;

constexpr float kHeartRadius = 50;
// Progress a second.
constexpr float kBurstSpeed = 2;
// A burst therefore lasts half a second and a flight a whole one, however far away the counter is.
constexpr float kFlightSpeed = kBurstSpeed / 2;

void Launch(RectTransform& piece, Vec2 pos) {
  piece.GetNode().SetActive(true);
  piece.SetAnchoredPosition(pos);
}

}  // namespace

Vec2 SparkleEffect::RandomNavmeshLocation(float radius) {
  const int quadrant = SharedRandom().Int(0, 4);
  const float across = SharedRandom().Float(randMin, randMax);
  const float up = SharedRandom().Float(randMin, randMax);
  // Even quadrants go to positive x, and the first two to positive y. With a radius of 140 each
  // coordinate is between about 46 and 210 in size, so no piece stays close to the start, and many
  // end up outside the radius.
  return Vec2(quadrant % 2 == 0 ? across : -across, quadrant < 2 ? up : -up) * radius;
}

void SparkleEffect::Initialize() {
  // A second call replaces the pattern instead of adding every piece twice.
  sparkles.clear();
  for (RectTransform* piece : effectRect) {
    sparkles.push_back({piece, RandomNavmeshLocation(kSparkleRadius),
                        SharedRandom().Float(kSlowestSparkle, kFastestSparkle)});
  }
}

void SparkleEffect::Hide() { GetNode().SetActive(false); }

void SparkleEffect::ShowSparkles(Vec2 pos) {
  Launch(*rect, {0, 0});
  startPos = pos;
  for (Sparkle& sparkle : sparkles) {
    sparkle.fector = sparkle.sizeFector = 0;
    Launch(*sparkle.piece, pos);
  }
}

bool SparkleEffect::StepSparkles() {
  const auto showing = [](const Sparkle& sparkle) { return sparkle.piece->GetNode().ActiveSelf(); };
  // Tested before the step, so the frame in which the last sparkle goes out still counts as
  // showing, and the end is reported one frame later.
  if (std::ranges::none_of(sparkles, showing)) return false;
  for (Sparkle& sparkle : sparkles) {
    if (showing(sparkle)) Spread(sparkle);
    Twinkle(sparkle);
  }
  return true;
}

void SparkleEffect::Spread(Sparkle& sparkle) const {
  sparkle.fector += Time::Delta() * sparkle.effectSpeed;
  sparkle.piece->SetAnchoredPosition(Lerp(startPos, startPos + sparkle.endPos, sparkle.fector));
  if (sparkle.fector >= 1) sparkle.piece->GetNode().SetActive(false);
}

void SparkleEffect::Twinkle(Sparkle& sparkle) {
  sparkle.sizeFector += Time::Delta() * sparkle.effectSpeed * kTwinkleHalvesPerMove;
  // A long frame can carry the progress past 1. Without the clamp the scale would overshoot while
  // growing and turn negative while shrinking.
  const float grown = Clamp01(sparkle.sizeFector);
  const bool growing = sparkle.stepSize == Pulse::Growing;
  sparkle.piece->GetNode().SetLocalScale(growing ? grown : 1 - grown);
  if (sparkle.sizeFector < 1) return;
  sparkle.stepSize = growing ? Pulse::Shrinking : Pulse::Growing;
  sparkle.sizeFector = 0;
}

void HeartTouchEffectCtrl::Show(Vec2 pos, int heart) {
  heartValue = heart;
  ShowSparkles(pos);
}

void HeartTouchEffectCtrl::Update() {
  if (!StepSparkles()) Hide();
}

void HeartEffectCtrl::Initialize() {
  SparkleEffect::Initialize();
  hearts.clear();
  for (RectTransform* piece : heartRect) hearts.push_back({piece, RandomNavmeshLocation(kHeartRadius)});
}

void HeartEffectCtrl::Show(Vec2 pos, std::string heart) {
  heartValue = std::move(heart);
  ShowSparkles(pos);
  for (Heart& one : hearts) {
    one.heartStep = HeartStep::Burst;
    one.heartFector = 0;
    Launch(*one.piece, pos);
  }
}

void HeartEffectCtrl::Update() {
  // Both are stepped before either result is tested. Joined in one `||` expression, the hearts
  // would stand still for as long as the sparkles play.
  const bool action = StepSparkles();
  const bool heartAction = StepHearts();
  if (action || heartAction) return;

  // Hiding the node ends these updates, so the menu hears of the gain once for each finished show.
  Hide();
  MainUi& menu = *GameManager::Instance->mMainUi;
  menu.HeartTextEffect(heartValue);
  menu.UiUpdate();
}

bool HeartEffectCtrl::StepHearts() {
  const auto landed = [](const Heart& heart) { return heart.heartStep == HeartStep::Landed; };
  if (std::ranges::all_of(hearts, landed)) return false;

  // Taken afresh each frame, and through the canvas, since the counter need not share this effect's parent.
  const Vec2 counter = rect->CanvasToLocal(EffectManager::Instance->mHeartEffectTarget->CanvasPosition());
  for (Heart& heart : hearts) {
    if (heart.heartStep == HeartStep::Burst) Burst(heart);
    // Not an `else`: a heart whose burst has just ended takes its first step of flight in the same
    // frame.
    if (heart.heartStep == HeartStep::Flight) Fly(heart, counter);
  }
  return true;
}

void HeartEffectCtrl::Burst(Heart& heart) const {
  heart.heartFector += Time::Delta() * kBurstSpeed;
  heart.piece->SetAnchoredPosition(Lerp(startPos, startPos + heart.heartEndPos, heart.heartFector));
  if (heart.heartFector < 1) return;
  // The flight is always interpolated from this fixed point, not from the heart's latest position,
  // so that its progress alone decides when it reaches the counter.
  heart.heartEndRectPos = heart.piece->AnchoredPosition();
  heart.heartStep = HeartStep::Flight;
  heart.heartFector = 0;
}

void HeartEffectCtrl::Fly(Heart& heart, Vec2 counter) {
  heart.heartFector += Time::Delta() * kFlightSpeed;
  heart.piece->SetAnchoredPosition(Lerp(heart.heartEndRectPos, counter, heart.heartFector));
  if (heart.heartFector < 1) return;
  heart.heartStep = HeartStep::Landed;
  heart.piece->GetNode().SetActive(false);
}

}  // namespace pluvenna
