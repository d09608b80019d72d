#include "core/slime/slime_input_ctrl.h"

#include "core/slime/slime_ctrl.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace pluvenna {

void SlimeInputCtrl::Start() {
  // A skin that only sits for a portrait has no slime.
  if (!slime) return;
  Collider& collider = *GetNode().Get<Collider>();
  collider.pointerPressed.Subscribe(*this, [this] { slime->MouseDown(); });
  collider.pointerDragged.Subscribe(*this, [this] { slime->MouseDrag(); });
  collider.pointerReleased.Subscribe(*this, [this] { slime->ClickUp(); });
}

}  // namespace pluvenna
