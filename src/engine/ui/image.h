// Shows a sprite, tinted by its colour. A sprite with a border is sliced, so that its corners keep their
// shape at any size; any other is stretched, or fitted when `preserveAspect` is set.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace pluvenna {

// How the part that FillAmount leaves visible is chosen.
enum class Fill {
  Horizontal,  // From the left. A sliced image shortens instead of being cut, and so keeps its round end.
  Vertical,    // From the bottom.
  Radial,      // Clockwise from the top.
};

class Image : public Graphic {
 public:
  Sprite sprite;
  Fill fill = Fill::Horizontal;
  bool preserveAspect = false;
  bool cover = false;      // Keeps its shape and fills the rectangle; what overhangs is cut off.
  float sliceScale = 1;    // Of the border, and so of a rounded corner's radius.
  bool fillCenter = true;  // Off for a sliced image whose middle is empty or covered anyway.

  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

  void Paint(Painter& painter) override;

 private:
  void PaintSliced(Painter& painter) const;
  void PaintCovering(Painter& painter) const;
  void PaintWhole(Painter& painter) const;

  float fillAmount = 1;
};

}  // namespace pluvenna
