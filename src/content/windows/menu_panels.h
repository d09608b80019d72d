// The four panels of the bottom menu, the pools of their rows, and the windows that confirm their purchases.
#pragma once

namespace pluvenna {

class GameManager;
class Node;
struct Hud;

void BuildMenuPanels(Node& root, GameManager& game, const Hud& hud);

}  // namespace pluvenna
