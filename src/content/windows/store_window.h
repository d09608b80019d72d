// The store and its rows.
#pragma once

#include "content/hud/hud.h"

namespace pluvenna {

void BuildStoreWindow(Node& root, GameManager& game, const Hud& hud);

}  // namespace pluvenna
