// What must hold of a game however it has been treated. Each requirement throws a PlayError.
#pragma once

#include <optional>

#include "base/math.h"

namespace pluvenna {

class Player;

bool IslandIsRunning();

// The sign-in has failed, and the title screen offers nothing but to leave.
bool StoppedAtTitle();

// A button that closes whatever is on top, if there is one to be pressed.
std::optional<Vec2> ReachWayOut();

// Neither hearts nor cash are negative.
void RequireSoundPurse();

// With the network on again, taps alone lead back to the bare island; every window opens and closes, no
// slime is stuck, and the save loads. It ends on the bare island, relaunched.
void RequireRecovery(Player& player);

}  // namespace pluvenna
