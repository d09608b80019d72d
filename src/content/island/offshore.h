// What is there round the island from the start: islets, rocks in the sea, gulls, fish and a sailing boat.
#pragma once

namespace pluvenna {

class Node;
class WaterPropertyBlockSetter;

void BuildOffshore(Node& parent, WaterPropertyBlockSetter& water);

}  // namespace pluvenna
