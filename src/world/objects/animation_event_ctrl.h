// Passes the events "Call" and "Call2" of the clips played on its node on to whoever subscribes.
#pragma once

#include "base/signal.h"
#include "engine/scene/component.h"

namespace pluvenna {

class AnimationEventCtrl : public Component {
 public:
  Signal<> callback;
  Signal<> callback2;

  void Call() { callback(); }
  void Call2() { callback2(); }

 private:
  void Awake() override;
};

}  // namespace pluvenna
