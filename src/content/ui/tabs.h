// The tabs of a large window.
#pragma once

#include "content/ui/buttons.h"
#include "shell/tab_pair.h"

namespace pluvenna {

struct TabWidget {
  ButtonWidget button;
  Node* badge = nullptr;
  // The area below the tabs, shown while this one is chosen.
  Node& page;
};

// Adds tab `index` under the title of `card`, and fills its places in `tabs`. `name` is the button's.
TabWidget AddTab(Node& card, TabPair& tabs, int index, std::string name);

}  // namespace pluvenna
