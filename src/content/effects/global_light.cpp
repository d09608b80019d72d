/*
 * Finds or adds the scene's lighting and gives it clips that fade the sun between full and dimmed.
 * Looking before adding lets several callers share one player.
 */
#include "content/effects/global_light.h"

#include "engine/animation/animation.h"
#include "engine/graphics/lighting.h"

namespace pluvenna {
namespace {

constexpr float kFadeSeconds = 2;
// Ends one clip and starts the other, so the sun does not jump when the hide follows a finished
// show.
constexpr float kDimmedSun = 0.12f;

void SetSun(Node& light, float intensity) { light.Get<SceneLighting>()->sunIntensity = intensity; }

}  // namespace

Animation& GlobalLightAnimation(Node& root) {
  SceneLighting* lighting = root.GetInChildren<SceneLighting>();
  if (!lighting) lighting = &root.AddChild("Light").Add<SceneLighting>();
  // A player already on the light is returned as it is, without adding the clips again.
  if (Animation* present = lighting->GetNode().Get<Animation>()) return *present;

  Animation& animation = lighting->GetNode().Add<Animation>();
  animation.Add("ShootingEffectLightShow", kFadeSeconds)
      .Float("", {{0, 1}, {kFadeSeconds, kDimmedSun}}, SetSun);
  animation.Add("ShootingEffectLightHide", kFadeSeconds)
      .Float("", {{0, kDimmedSun}, {kFadeSeconds, 1}}, SetSun);
  return animation;
}

}  // namespace pluvenna
