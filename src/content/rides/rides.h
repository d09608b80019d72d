// Builds the nine rides into the island's scene.
#pragma once

namespace pluvenna {

class GameManager;
class Node;

// Puts each ride on its pad, hidden until it is bought, and defines the rides' list icons. The island's
// pieces are already there.
void BuildRides(Node& root, GameManager& game);

}  // namespace pluvenna
