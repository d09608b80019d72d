// Brings every picture that the account lists into CollectionSpriteManager, from the data folder or else from
// cloud storage. The intro runs it while it loads the island, and the island when it comes back online.
#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace pluvenna {

// A download that fails is tried once more. If one is still outstanding after that, no picture is shown and
// `done` gets false. A picture that can never be had, because the storage does not have it, it is no PNG or
// its name is no picture's, is skipped. `progress` hears how many more pictures have been read or asked for.
// Either callback may be empty.
Routine FetchPictures(std::function<void(int count)> progress, std::function<void(bool complete)> done);

}  // namespace pluvenna
