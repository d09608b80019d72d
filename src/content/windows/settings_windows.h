// The settings window, the four windows that it opens, and what its cloud save and load need.
#pragma once

namespace pluvenna {

class GameManager;
struct Hud;
class Node;

// Needs the pools. Also adds the server wait overlay, the restart's template and the away notification.
void BuildSettingsWindows(Node& root, GameManager& game, const Hud& hud);

}  // namespace pluvenna
