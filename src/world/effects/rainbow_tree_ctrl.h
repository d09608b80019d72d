// The magic tree at which slimes are born. It is inactive between shows: it rises and lights up, a chime
// counts down, a burst lets the waiting slime out, and the slime's first hop sends the tree back down.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace pluvenna {

class Animation;
class Animator;
class ParticleSystem;

class RainbowTreeCtrl : public Component {
 public:
  // Seconds after Show, and for the last after Hide. The tree's clips are timed by them.
  static constexpr float kSoundTime = 1;
  static constexpr float kBurstTime = 5;
  static constexpr float kBirthTime = 9.5f;
  static constexpr float kSinkSeconds = 3;

  Animator* anim = nullptr;
  ParticleSystem* particle = nullptr;
  Animation* rayAnim = nullptr;
  Animation* lightAnim = nullptr;
  Animation* globalLightAnim = nullptr;
  Animation* createEffectAnim = nullptr;

  // From Show until the tree has sunk.
  bool isShow = false;

  // Queues the slime with this key, which waits unseen at the tree, and starts its show.
  void Show(const std::string& index);
  void Hide();

 private:
  void Rise();
  void TreeCreateSound();
  void CreateEffectShow();
  void CreateSlimeShow();
  void ObjectHide();

  // Whether a skill had the scene's light when the tree rose, in which case the tree leaves it alone.
  bool skillUse = false;
  // The slimes still to appear, oldest first.
  std::deque<std::string> slimeIndex;
};

}  // namespace pluvenna
