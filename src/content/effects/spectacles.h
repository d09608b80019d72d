// What the three skills look like. Each is staged for the wide shot that a skill begins with, and is
// built inactive under `parent`.
#pragma once

#include "content/effects/weather.h"

namespace pluvenna {

class RainEffectCtrl;
class ShootingStarEffectCtrl;
class WindLightEffectCtrl;

RainEffectCtrl& BuildHeartRain(Node& parent, const effects::Weather& weather);
ShootingStarEffectCtrl& BuildStarShower(Node& parent, const effects::Weather& weather);
WindLightEffectCtrl& BuildBlossomWind(Node& parent, const effects::Weather& weather);

}  // namespace pluvenna
