// Builds the island anew from the stored slots, after a cloud load has replaced them. It is made for the one
// restart, survives the change of scene, and is destroyed by the new island once that has started.
#pragma once

#include <functional>

#include "engine/scene/single.h"

namespace pluvenna {

class RestartCanvas;

class RestartManager : public Component, public Single<RestartManager> {
 public:
  RestartCanvas* canvas = nullptr;

  void Restart();

 private:
  void Awake() override;
  Routine ChangeAsyncSceneLoading(std::function<void()> callback);
};

}  // namespace pluvenna
