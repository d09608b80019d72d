// The cover and the progress bar behind which the intro loads the island.
#pragma once

#include <functional>

#include "engine/scene/single.h"

namespace pluvenna {

class LoadingCanvas : public Component, public Single<LoadingCanvas> {
 public:
  // Fades the cover out, then calls back.
  void CoverHide(std::function<void()> callback);
};

}  // namespace pluvenna
