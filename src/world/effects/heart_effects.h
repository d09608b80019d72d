// The bursts that spring from a slime's heart bubble, at the bubble's place on the screen. EffectManager
// prepares and shows them; each is inactive between shows and hides itself when its pieces are done.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace pluvenna {

class RectTransform;

// What the two have in common: sparkles that spread from a point and twinkle away.
class SparkleEffect : public Component {
 public:
  // Each coordinate of a random offset is between these multiples of its radius, in size.
  static constexpr float randMin = 0.33f;
  static constexpr float randMax = 1.5f;

  // The effect's own rectangle, and its sparkles.
  RectTransform* rect = nullptr;
  std::vector<RectTransform*> effectRect;

  // Draws the pattern, which is then the same at every show.
  virtual void Initialize();
  void Hide();

  // An offset in a random quadrant.
  static Vec2 RandomNavmeshLocation(float radius);

 protected:
  void ShowSparkles(Vec2 pos);

  // Whether any sparkle was still showing when the frame began.
  bool StepSparkles();

  Vec2 startPos{};

 private:
  enum class Pulse { Growing, Shrinking };

  struct Sparkle {
    RectTransform* piece;
    Vec2 endPos;
    float effectSpeed;
    // The progress of its move, and of the present half of its twinkle.
    float fector = 0;
    float sizeFector = 0;
    Pulse stepSize = Pulse::Growing;
  };

  void Spread(Sparkle& sparkle) const;
  static void Twinkle(Sparkle& sparkle);

  std::vector<Sparkle> sparkles;
};

// The answer to every tap on a bubble.
class HeartTouchEffectCtrl : public SparkleEffect {
 public:
  // The taps that the last show stood for.
  int heartValue = 0;

  void Show(Vec2 pos, int heart);

 private:
  void Update() override;
};

// A reward: hearts burst out with the sparkles and fly to the heart counter, which then shows the gain.
class HeartEffectCtrl : public SparkleEffect {
 public:
  std::vector<RectTransform*> heartRect;

  void Initialize() override;

  // `heart` is the gain as text.
  void Show(Vec2 pos, std::string heart);

 private:
  enum class HeartStep { Burst, Flight, Landed };

  struct Heart {
    RectTransform* piece;
    Vec2 heartEndPos;
    // Where its burst ended and its flight began.
    Vec2 heartEndRectPos{};
    HeartStep heartStep = HeartStep::Burst;
    float heartFector = 0;
  };

  void Update() override;

  // Whether any heart was still showing when the frame began.
  bool StepHearts();
  void Burst(Heart& heart) const;
  static void Fly(Heart& heart, Vec2 counter);

  std::vector<Heart> hearts;
  std::string heartValue;
};

}  // namespace pluvenna
