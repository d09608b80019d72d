// Chooses the sprites that the rules switch between.
#pragma once

namespace pluvenna {

class ImageManager;
class Node;

// Adds the island's ImageManager under `root`, filled.
ImageManager& BuildImageManager(Node& root);

}  // namespace pluvenna
