// The world that everything else stands in: sky, sea and the ten pieces with their navigation.
#pragma once

namespace pluvenna {

class GameManager;
class Node;

// Fills `game.mBackgroundCtrl` and the piece lists of the BatchingManager under `root`, and builds the
// navigation mesh. Rides and activity spots are added to the pieces afterwards.
void BuildIsland(Node& root, GameManager& game);

// Sky, sea and the first `pieceCount` pieces, only to be looked at. It needs the island camera's heading:
// the sides that this camera never sees are left out.
void BuildIslandView(Node& parent, int pieceCount);

}  // namespace pluvenna
