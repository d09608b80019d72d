// The prefabs of the pooled effects in the world.
#pragma once

namespace pluvenna {

class Node;

// A cloud of busy dust with a hammer in it, which pops when the ride grows out of it.
void BuildRideBurst(Node& node);

// Glints that gather in mid-air and pop.
void BuildCreationBurst(Node& node);

// A few hearts that float up from a slime.
void BuildTouchBurst(Node& node);

// The splash and the rings where a shooting star meets the sea.
void BuildShootingWave(Node& node);

}  // namespace pluvenna
