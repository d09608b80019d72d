// The sixteen activity spots of the island.
#pragma once

namespace pluvenna {

class GameManager;
class Node;

// Puts each spot on its piece, which must have been built.
void BuildActivitySpots(Node& root, GameManager& game);

}  // namespace pluvenna
