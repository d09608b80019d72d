// The slimes' list icons. Each is rendered from its model the first time that it is drawn.
#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace pluvenna {

// The sprite name that the balance table gives a kind.
std::string SlimeIconName(int kind);

void DefineSlimeIcons();

}  // namespace pluvenna
