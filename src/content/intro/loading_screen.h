// What the player looks at while waiting: the progress bar, the cover over the island, and the wait mark.
#pragma once

#include "content/ui/widget.h"

namespace pluvenna {

// Above everything of the island.
inline constexpr int kCoverSortOrder = 1000;

// A slime that hops inside a ring of chasing dots.
GroupWidget WaitMark(Node& parent, float size);

// The intro's bar and cover, on a canvas of their own below `root`.
void BuildLoadingCanvas(Node& root);

// The template of a restart: its manager, with a bar and a cover.
void BuildRestart(Node& node);

}  // namespace pluvenna
