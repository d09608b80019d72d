// A player with no sense and no patience, on a bad connection.
#pragma once

namespace pluvenna {

class Player;

// Does that many random things, which follow from the player's seed, and then requires the game to recover
// (player/recovery.h). Throws a PlayError at the first sign of harm.
void RunMonkey(Player& player, int actions);

}  // namespace pluvenna
