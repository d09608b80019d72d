// The short-lived effects in the world, which EffectManager keeps and places. Each has its looks on the
// children of its node, where they play from the moment they are activated.
#pragma once

#include "engine/scene/node.h"

namespace pluvenna {

// Activates an effect, or restarts its looks if it is playing. What runs on its own node carries on.
void Replay(Node& effect);

// An effect that asks the manager to put it away a fixed time after each show.
class PooledEffect : public Component {
 public:
  void Hide() { GetNode().SetActive(false); }
  virtual void AutoHide() = 0;

 protected:
  void ShowFor(float seconds);
};

class SlimeTouchEffectCtrl : public PooledEffect {
 public:
  // Its slot in the manager.
  int index = 0;

  void Show();
  void AutoHide() override;
};

// The bustle at a ride that has just been bought.
class RidesCreateEffectCtrl : public PooledEffect {
 public:
  // Its slot in the manager.
  int index = 0;

  void Show();
  void AutoHide() override;
};

// A burst for something that is created in mid-air.
class GargoCreateEffectCtrl : public PooledEffect {
 public:
  void Show();
  void AutoHide() override;
};

// Deactivates its node `time` seconds after every activation.
class AutoHideEffect : public Component {
 public:
  float time;

  explicit AutoHideEffect(float time) : time(time) {}

  void Hide() { GetNode().SetActive(false); }

 private:
  void OnEnable() override { Invoke(time, &AutoHideEffect::Hide); }
  // A pooled copy is activated once as it is handed out, and that timer must not cut its first show short.
  void OnDisable() override { CancelInvokes(); }
};

}  // namespace pluvenna
