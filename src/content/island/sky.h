// The backdrop: a gradient sky, drifting clouds and ranges of far mountains, all in one draw call.
#pragma once

namespace pluvenna {

class Node;

void BuildSky(Node& parent);

}  // namespace pluvenna
