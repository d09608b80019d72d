// One prop of a slime. It draws itself at its node for as long as that is active.
#pragma once

#include "data/slime_enums.h"
#include "engine/graphics/renderer.h"

namespace pluvenna {

class Prop : public Renderer {
 public:
  explicit Prop(PARTS kind) : kind(kind) {}

 private:
  void OnEnable() override;
  void Submit(DrawList& list) const override;

  PARTS kind;
  double shownAt = 0;
};

}  // namespace pluvenna
