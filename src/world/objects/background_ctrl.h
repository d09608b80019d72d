// One piece of the island, with the rides and activity spots that open with it. Lives as long as the scene.
#pragma once

#include <functional>
#include <vector>

#include "base/color.h"
#include "engine/scene/node.h"

namespace pluvenna {

class ActivityCtrl;
class BuildingCtrl;
class MeshRenderer;

class BackgroundCtrl : public Component {
 public:
  // The background level that opens this piece.
  int index = 0;
  // Shown for a few seconds once a newly bought piece has settled.
  Node* effect = nullptr;
  // An overlay of the piece, enabled only while it flashes. The flash sets its "_Color".
  MeshRenderer* bg = nullptr;
  std::vector<BuildingCtrl*> building;
  std::vector<ActivityCtrl*> activity;
  Color startColor = Color::Bytes(255, 255, 255, 0);
  Color endColor = Color::Bytes(255, 255, 255, 150);

  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }

  // Raises the piece out of the sea, calls back once it has settled, then flashes it.
  void EffectShow(std::function<void()> callback);
  void EffectHide();

 private:
  Routine ColorChange(std::function<void()> callback);
  Routine Move(Vec3 from, Vec3 to, float seconds);
  Routine Fade(Color from, Color to);
  void Tint(Color color);
};

}  // namespace pluvenna
