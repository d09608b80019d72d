// A soft blob of shade on level ground at its node. All of them together are one draw call.
#pragma once

#include "engine/graphics/renderer.h"

namespace pluvenna {

class ContactShadow : public Renderer {
 public:
  // Along the node's x and z; it turns and scales with the node.
  Vec2 radius;
  float strength = 0.34f;

  // Something that hops above the node, or null. The blob then stays beneath it at the node's height,
  // and shrinks and pales as it rises.
  Handle<Node> caster;

  explicit ContactShadow(float radius = 0.5f);

 private:
  void Submit(DrawList& list) const override;
};

}  // namespace pluvenna
