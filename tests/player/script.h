// Play scripts: one command to a line. tests/play/README.md lists the commands.
#pragma once

#include <string_view>

namespace pluvenna {

class Player;

// Throws a PlayError that names the line that failed.
void RunScript(Player& player, std::string_view script);

}  // namespace pluvenna
