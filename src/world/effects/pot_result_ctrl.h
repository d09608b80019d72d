// A small prize that jumps in an arc to a random walkable point near where it starts.
#pragma once

#include "engine/scene/node.h"

namespace pluvenna {

class PotResultCtrl : public Component {
 public:
  int index = 0;
  // It is in the air.
  bool action = false;
  float jumpSpeed = 5;
  float jumpHeight = 3.5f;
  // How far it lands along each axis, as a share of the landing radius.
  float randMin = 0.33f;
  float randMax = 1.5f;

  void Initialize(int potIndex) { index = potIndex; }
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }

  // Jumps from `pos`; on the spot, when it finds no ground to land on.
  void Action(Vec3 pos);
  // The event at the end of its clip. It stays where it has landed.
  void EndAction() {}

 private:
  void Start() override;
  void Update() override;
  Vec3 RandomOffset() const;
  Vec3 LandingPoint() const;

  Vec3 jumpStartPos{};
  Vec3 jumpEndPos{};
  float jumpTotalTime = 0;
  float jumpDeltaTime = 0;
};

}  // namespace pluvenna
