// The cover and the progress bar behind which the island is loaded again.
#pragma once

#include <functional>

#include "engine/scene/single.h"

namespace pluvenna {

class RestartCanvas : public Component, public Single<RestartCanvas> {
 public:
  // Fades the cover out, then calls back.
  void CoverHide(std::function<void()> callback);
};

}  // namespace pluvenna
