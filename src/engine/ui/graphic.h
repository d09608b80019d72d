// Base of what the interface draws: it fills the rectangle of its node.
#pragma once

#include "base/color.h"
#include "engine/ui/rect_transform.h"

namespace pluvenna {

class Painter;

class Graphic : public Component {
 public:
  Color color;

  // Catches presses, and so keeps them from whatever lies behind it.
  bool raycastTarget = false;

  // Presses on this other rectangle pass through, as through a hole in a cover.
  Handle<RectTransform> opening;

  RectTransform& Transform() const { return RectTransform::Of(GetNode()); }

  // Moves an opacity of this graphic's own, which multiplies that of `color`, from its present value to
  // `target`. With no seconds it is set at once.
  void CrossFadeAlpha(float target, float seconds = 0);
  float FadeAlpha() const;

  virtual void Paint(Painter& painter) = 0;

 private:
  float fadeFrom = 1;
  float fadeTo = 1;
  float fadeLength = 0;
  double fadeStart = 0;
};

}  // namespace pluvenna
