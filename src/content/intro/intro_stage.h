// What lies behind the title: slimes on an islet, with the whole island across the water.
#pragma once

namespace pluvenna {

class IntroManager;
class Node;

// Gives the intro its slimes. The stage has a camera and a layer of its own, so it stays on screen, and
// alone there, while the island scene is loaded into the same world.
void BuildIntroStage(Node& parent, IntroManager& intro);

}  // namespace pluvenna
