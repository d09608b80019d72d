// The small windows that offer or announce a reward: away, present, paper and pre-registration.
#pragma once

#include "content/hud/hud.h"

namespace pluvenna {

void BuildOfferWindows(GameManager& game, const Hud& hud);

}  // namespace pluvenna
