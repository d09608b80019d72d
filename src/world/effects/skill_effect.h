// Base of the three effects that play over the island while a skill runs. EffectManager starts one; it is
// inactive between uses, and ends the skill itself when the skill's time is up.
#pragma once

#include <glm/vec4.hpp>

#include "data/slime_enums.h"
#include "engine/scene/component.h"

namespace pluvenna {

class Animation;

class SkillEffect : public Component {
 public:
  // The length of the arrival, and of the ending.
  static constexpr float kFadeSeconds = 2;

  Animation* bgCloudAnim = nullptr;
  Animation* bgSkyAnim = nullptr;

  // Starts the whole timeline.
  void Show();

  // Starts the ending at once. Does nothing when the effect is not playing or is ending already.
  void Hide();

 protected:
  // The scene's fog colour and ambient sky colour, as bytes.
  struct Atmosphere {
    glm::ivec4 fog;
    glm::ivec4 ambient;
  };

  static constexpr Atmosphere kDay{{255, 248, 225, 255}, {116, 93, 54, 255}};
  // Particles start this long after the colours have changed, and stop this long before the skill ends.
  static constexpr float kParticleDelay = 1;
  static constexpr float kEmissionLead = 3.5f;

  explicit SkillEffect(SKILL_TYPE type) : type(type) {}

  float SkillTime() const;

  static Routine FadeAtmosphere(Atmosphere from, Atmosphere to);
  // Starts the fade back to daylight.
  void ColorChangeHide(Atmosphere from);

 private:
  virtual void Arrive() = 0;
  virtual void Leave() = 0;
  // Switches off what the effect switched on, however far its timeline got.
  virtual void PutAway() = 0;

  void ObjHide();
  static void SetAtmosphere(const Atmosphere& atmosphere);

  SKILL_TYPE type;
  bool playing = false;
  Task dayFade;
};

}  // namespace pluvenna
