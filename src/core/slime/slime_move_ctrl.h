// The marker of the move mode, which the player drags from the focused slime to a ride. An arc joins the
// two, and the marker's colour tells whether the ride would take the slime. Its node carries a collider.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace pluvenna {

class Renderer;

class SlimeMoveCtrl : public Component {
 public:
  // The tag of a collider that stands for the ride above it in the tree.
  static constexpr const char* kRideTag = "Rides";

  // What is placed under the pointer, and what draws it.
  Node* trs = nullptr;
  Renderer* render = nullptr;
  // Lifts the ends of the arc off the ground.
  Vec3 upPos{0, 0.77f, 0};

  // The ride under the pointer, and whether a release would send the slime to it.
  int hitBuildIndex = 0;
  bool hitBuildMove = false;

  void Show(Vec3 createPos);
  void Hide();

  void SlimeNormalChange();
  void SlimeRedChange();
  void SlimeGreenChange();

 private:
  void Start() override;
  void Update() override;

  void Release();
  void Drag();
  // `lift` raises the slime's end of the arc.
  void DrawArc(Vec3 point, Vec3 lift) const;
};

}  // namespace pluvenna
