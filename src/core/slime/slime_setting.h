// The skin of one slime kind: it sits on the model, names the model's parts for the rules and passes the
// animator's events (core/slime/slime_anim.h) on to the slime. It is a child of its SlimeCtrl's node.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/math.h"
#include "data/slime_enums.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace pluvenna {

class Animator;
class AnimatorController;
class SlimeCtrl;
class SlimeInputCtrl;
struct Material;

class SlimeSetting : public Component {
 public:
  // Set by the slime when it puts the skin on.
  SlimeCtrl* slime = nullptr;
  Animator* anim = nullptr;
  // The root bone, which bubbles and the camera follow. It carries the touch collider and `slimeInput`.
  Node* bone = nullptr;
  // By PARTS_PARENT.
  std::array<Node*, kPartsParentCount> partsParent{};
  // The nodes of the skin's renderers, the one with the face first.
  std::vector<Node*> bakeObj;
  SlimeInputCtrl* slimeInput = nullptr;
  Sprite icon;

  // What Setting() dresses a bare model with.
  std::shared_ptr<const AnimatorController> animCtrl;
  std::shared_ptr<const Material> slimeMat;
  Vec3 scale{0.1792f};

  // Fills the references above from a bare model below this node, whose bones bear the standard names. A
  // design tool: core/slime/skin_set_up.cpp.
  void Setting();

  Node& Attachment(PARTS_PARENT point) const { return *partsParent[static_cast<std::size_t>(point)]; }

  void CreateEnd();
  void ActivityAnimEnd();
  void PartsOn(int index);
  void PartsOff(int index);
  void ShapeKeyEye(int value);
  void ShapeKeyMouth(int value);
  void CollectionWait();
  void CollectionStart();
  void CollectionEnd();
  void Test() {}

 private:
  void Start() override;
  void PrepareRootBone(Node& root);
};

}  // namespace pluvenna
