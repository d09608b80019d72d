// The pieces that BuildHud puts together.
#pragma once

namespace pluvenna {

class BadgeManager;
class GameManager;
class Node;
class PoolingManager;

void BuildBubbles(Node& canvas, GameManager& game, PoolingManager& pools);
void BuildTopBar(Node& canvas, GameManager& game, BadgeManager& badges);

// Returns the area that the menu's panels fill.
Node& BuildBottomMenu(Node& canvas, GameManager& game, BadgeManager& badges);

// Comes after the bottom menu, whose buttons it points at.
void BuildTutorial(Node& canvas, GameManager& game);

void BuildNoticeWindow(Node& canvas, GameManager& game);
void BuildResultWindow(Node& canvas, GameManager& game);

// The toast, the touch blocker and the help pages.
void BuildOverlays(Node& canvas, GameManager& game);

}  // namespace pluvenna
