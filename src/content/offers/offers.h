// The things on the island that offer a reward when tapped.
#pragma once

namespace pluvenna {

class GameManager;
class Node;

// The three present boxes.
void BuildPresents(Node& root, GameManager& game);

// The paper boat and the paper airplane, on their routes.
void BuildPaperItems(Node& root, GameManager& game);

}  // namespace pluvenna
