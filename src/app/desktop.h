// Runs a game in a window on the desktop, with sound, until the player closes it.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>

#include "app/game.h"

namespace pluvenna {

struct DesktopOptions {
  GameOptions game;
  // By default the window fits the screen.
  std::optional<glm::ivec2> windowSize;
};

// `begin` loads the first scene.
void RunOnDesktop(DesktopOptions options, const std::function<void(Game&)>& begin);

}  // namespace pluvenna
