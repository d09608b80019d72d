// What the two scenes need of the slimes' content.
#pragma once

namespace pluvenna {

class GameManager;
class Node;

// The prefab of a slime: a SlimeCtrl with its props, which builds its skin once it is told its kind.
void BuildSlime(Node& node);

// Gives the island its pool of slimes, their icons and their materials.
void BuildSlimes(Node& root, GameManager& game);

}  // namespace pluvenna
