// The managers that live for the whole run of the application, whichever scene is loaded.
#pragma once

namespace pluvenna {

class Node;

void BuildManagers(Node& holder);

}  // namespace pluvenna
