// The objects that the rules can show but no flow of the game does. They start hidden.
#pragma once

namespace pluvenna {

class GameManager;
class Node;

// The marker of the move mode, and the colliders that it is dragged over. Needs the pieces and the rides.
void BuildMoveMarker(Node& root, GameManager& game);

// A stand on the knoll for showing animal models.
void BuildAnimalStand(Node& root, GameManager& game);

}  // namespace pluvenna
