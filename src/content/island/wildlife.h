// What moves about the island by itself and is only for looking at: gulls, dolphins, butterflies, fish,
// a buoy and a far sailing boat. Together they cost one draw call.
#pragma once

namespace pluvenna {

class Node;

void BuildWildlife(Node& parent);

}  // namespace pluvenna
