// The command line of the programs that open a window.
#pragma once

#include <functional>
#include <string>

#include "app/desktop.h"

namespace pluvenna {

// The whole of such a program's main(): reads the options, runs the game, and turns any failure into one
// line on the terminal and a non-zero result.
int DesktopMain(int argc, char** argv, const std::string& description,
                const std::function<void(Game&)>& begin);

// Reads "540x960". Throws a UserError for anything else, or for a size that no window could have.
glm::ivec2 ParseWindowSize(std::string_view text);

}  // namespace pluvenna
