// Prepared games, each with its account on the embedded server and today's attendance already claimed:
//
//   rich   a new player with ample hearts and cash, past the tutorial
//   colony every slime, and the means to buy everything else, on the first piece alone
//   full   the finished island: every piece, ride, skill and slime
#pragma once

#include <string_view>

namespace pluvenna {

class Player;

// Comes between the launch and the first scene.
void InstallFixture(Player& player, std::string_view name);

}  // namespace pluvenna
