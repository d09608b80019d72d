// Lets one look take the place of another that a controller switches on and off.
#pragma once

namespace pluvenna {

class Node;

// Keeps `understudy` active exactly while `lead` is not. Neither may lie below the other.
void Understudy(Node& lead, Node& understudy);

}  // namespace pluvenna
