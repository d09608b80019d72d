// The magic tree on the knoll, with the lights and the burst of its birth show.
#pragma once

namespace pluvenna {

class Animation;
class Node;
class RainbowTreeCtrl;

// Inactive, as it is between shows.
RainbowTreeCtrl& BuildMagicTree(Node& root, Animation& globalLight);

}  // namespace pluvenna
