// Builds the island's effects into its scene.
#pragma once

namespace pluvenna {

class GameManager;
class Node;
class RectTransform;

// The effect manager, its pools, the skills' effects and the magic tree. The scene already has its pooling
// manager.
void BuildEffects(Node& root, GameManager& game);

// The sparkles of a tap on top of what `bubbleCanvas` holds so far, and the bursts of a reward on top of
// what `barCanvas` holds: its hearts fly over the bars to land on the counter. Both canvases cover the
// screen alike, so a bubble's place is a place on either. After BuildEffects.
void BuildHeartEffects(Node& root, Node& bubbleCanvas, Node& barCanvas, RectTransform& heartCounter);

}  // namespace pluvenna
