// Game records for tests and benchmarks that need a save but no island.
#pragma once

#include "data/saved_game.h"

namespace pluvenna {

// A valid game with every background open, `slimeCount` busy slimes and full daily lists.
SavedGame SampleGame(int slimeCount);

}  // namespace pluvenna
