// Every sound effect of the island.
#pragma once

namespace pluvenna {

class Node;

// Adds the AudioManager, with the music and all of its clips.
void BuildSounds(Node& root);

}  // namespace pluvenna
