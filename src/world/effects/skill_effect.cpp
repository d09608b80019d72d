#include "world/effects/skill_effect.h"

#include "core/game_manager.h"
#include "engine/graphics/lighting.h"
#include "engine/scene/tween.h"
#include "holders/data_manager.h"
#include "screens/menu/skill_ui.h"

namespace pluvenna {
namespace {

glm::ivec4 BlendBytes(glm::ivec4 from, glm::ivec4 to, float share) {
  return Vec4(from) + Vec4(to - from) * share;
}

Color FromBytes(glm::ivec4 bytes) { return Color::Bytes(bytes.r, bytes.g, bytes.b, bytes.a); }

}  // namespace

void SkillEffect::Show() {
  playing = true;
  GetNode().SetActive(true);
  Arrive();
  Invoke(SkillTime() - kFadeSeconds, &SkillEffect::Hide);
}

void SkillEffect::Hide() {
  if (!std::exchange(playing, false)) return;
  Leave();
  Invoke(kFadeSeconds, &SkillEffect::ObjHide);
}

void SkillEffect::ObjHide() {
  // After an early ending, steps are still to come that would reach into the next use.
  CancelInvokes();
  GameManager::Instance->mSkillUi->SkillEnd(type);
  PutAway();
  // The fade back ends with this node, and after uneven frames it may be a step short of daylight.
  if (dayFade.Running()) SetAtmosphere(kDay);
  GetNode().SetActive(false);
}

float SkillEffect::SkillTime() const {
  return DataManager::Instance->mSkillBalanceData.at(static_cast<int>(type) - 1).skillTime;
}

void SkillEffect::ColorChangeHide(Atmosphere from) { dayFade = StartRoutine(FadeAtmosphere(from, kDay)); }

Routine SkillEffect::FadeAtmosphere(Atmosphere from, Atmosphere to) {
  return Tween(kFadeSeconds, [from, to](float share) {
    SetAtmosphere({BlendBytes(from.fog, to.fog, share), BlendBytes(from.ambient, to.ambient, share)});
  });
}

void SkillEffect::SetAtmosphere(const Atmosphere& atmosphere) {
  SceneLighting::Instance->fogColor = FromBytes(atmosphere.fog);
  SceneLighting::Instance->ambientSkyColor = FromBytes(atmosphere.ambient);
}

}  // namespace pluvenna
