// What a desktop shows in place of a phone's video ads and its store's purchase screens. Both lie above
// everything of the game's own.
#pragma once

namespace pluvenna {

class Node;

void BuildStandIns(Node& holder);

}  // namespace pluvenna
