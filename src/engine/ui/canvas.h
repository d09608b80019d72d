// The root of a layer of the interface, and the opacity group that fades a part of one.
#pragma once

#include "engine/scene/roster.h"
#include "engine/ui/placement.h"

namespace pluvenna {

// Covers the screen. Its nodes are painted depth first, so later siblings lie on top. Canvases do not nest.
class Canvas : public Rostered<Canvas> {
 public:
  int sortOrder = 0;  // Higher lies on top.
};

// At an alpha of 0 nothing below it is drawn or takes presses.
class CanvasGroup : public LayoutElement {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;

  void Restrict(Placement& place) override {
    place.alpha *= Clamp01(alpha);
    place.takesPresses &= blocksRaycasts;
  }
};

}  // namespace pluvenna
