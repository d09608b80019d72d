// The intro's bar and cover. It survives the change of scene, and the island destroys it once it has started.
#pragma once

#include "engine/scene/single.h"
#include "services/loading_cover.h"

namespace pluvenna {

class LoadingCanvas : public LoadingCover, public Single<LoadingCanvas> {
 private:
  void Awake() override {
    BecomeInstance();
    GetNode().KeepAcrossScenes();
  }
};

}  // namespace pluvenna
