// The island's canvases and what is always on them: the bubbles, the top bar, the bottom menu, the tutorial,
// and the notice and result windows.
#pragma once

namespace pluvenna {

class BadgeManager;
class GameManager;
class Node;

// Where the rest of the interface goes, from the back to the front.
struct Hud {
  // Follows the island; its layer lets a drag through to the camera.
  Node& bubbles;
  // Beside the bars, and faded out with them in photo mode.
  Node& main;
  // The area of the bottom menu's card that its four panels fill; about 1030 by 700.
  Node& menuPanels;
  Node& photo;
  // Of two windows, the one that was built later lies on top.
  Node& windows;
  // Above the tutorial, and below the notice window.
  Node& alerts;

  // Each window gives it the dots on its own tabs and buttons.
  BadgeManager& badges;
};

// Needs the pools and the effects.
Hud BuildHud(Node& root, GameManager& game);

}  // namespace pluvenna
