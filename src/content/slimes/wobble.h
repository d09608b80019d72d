// Makes a slime's top, ears and tail lag behind its body and spring back. It answers to how the body really
// moves, so clips, turns and rides all get their follow-through without keying it. One lives on each skin.
#pragma once

#include <vector>

#include "content/slimes/sculptor.h"
#include "engine/scene/component.h"

namespace pluvenna {

class Wobble : public Component {
 public:
  // `bones` are by Joint, and belong to the same skin.
  Wobble(const Anatomy& anatomy, std::vector<Node*> bones);

 private:
  void OnEnable() override { tracking = false; }
  void LateUpdate() override;

  void Follow(Vec3 head, float seconds);
  void Bend();
  Node& Bone(Joint joint) const { return *bones[static_cast<size_t>(joint)]; }

  Anatomy anatomy;
  std::vector<Node*> bones;
  bool tracking = false;
  Vec3 lastHead{};
  Vec3 lastVelocity{};
  // How far the loose parts trail the head, in world space.
  Vec3 lag{};
  Vec3 lagVelocity{};
  float age = 0;
};

}  // namespace pluvenna
