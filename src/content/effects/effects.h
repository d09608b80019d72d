// Builds the island's effects into its scene.
#pragma once

namespace pluvenna {

class GameManager;
class Node;
class RectTransform;

// The effect manager, its pools, the skills' effects and the magic tree. The scene already has its pooling
// manager.
void BuildEffects(Node& root, GameManager& game);

// The sparkles and flying hearts, on top of what `bubbleCanvas` holds so far. After BuildEffects.
void BuildHeartEffects(Node& root, Node& bubbleCanvas, RectTransform& heartCounter);

}  // namespace pluvenna
