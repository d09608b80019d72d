// Works the face of an intro slime, whose mesh is not merged with others. It takes the place of the
// SlimeSetting on the skin's node.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class SkinnedMeshRenderer;
class SlimeCtrl;

class IntroSlimeAnimCtrl : public Component {
 public:
  SlimeCtrl* slime = nullptr;
  SkinnedMeshRenderer* skin = nullptr;

  void ShapeKeyEye(int value);
  void ShapeKeyMouth(int value);

 private:
  void Start() override;
};

}  // namespace pluvenna
