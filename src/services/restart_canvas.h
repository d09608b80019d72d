// The bar and cover of a restart. It lies below its RestartManager, and comes and goes with it.
#pragma once

#include "engine/scene/single.h"
#include "services/loading_cover.h"

namespace pluvenna {

class RestartCanvas : public LoadingCover, public Single<RestartCanvas> {
 private:
  void Awake() override { BecomeInstance(); }
};

}  // namespace pluvenna
