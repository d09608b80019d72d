// The islets and rocks that lie round the island from the start.
#pragma once

namespace pluvenna {

class Node;
class WaterPropertyBlockSetter;

void BuildOffshore(Node& parent, WaterPropertyBlockSetter& water);

}  // namespace pluvenna
