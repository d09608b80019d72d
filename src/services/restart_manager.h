// Loads the island again after a cloud load. It lives until the new island has started.
#pragma once

#include "engine/scene/single.h"

namespace pluvenna {

class RestartCanvas;

class RestartManager : public Component, public Single<RestartManager> {
 public:
  RestartCanvas* canvas = nullptr;
};

}  // namespace pluvenna
