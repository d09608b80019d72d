// A window onto a longer `content` node, which it clips and moves: by drag, with a glide after release and
// a spring at the ends, and by the wheel. Its node needs a graphic that catches presses.
#pragma once

#include "engine/ui/list_layout.h"
#include "engine/ui/rect_transform.h"

namespace pluvenna {

class ScrollList : public LayoutElement {
 public:
  Axis axis = Axis::Vertical;
  // A child whose anchor and pivot lie at the start of the list: the top, or the left.
  RectTransform* content = nullptr;
  // Optional: stretched over the part of its parent that stands for what is in view, and hidden when
  // everything is.
  RectTransform* thumb = nullptr;

  // How far the content has moved from its start.
  float Offset() const { return offset; }

  // These two jump at once, and no further than the ends.
  void ScrollTo(float value);
  void Reveal(const RectTransform& item);

  // For the pointer. Movements are in canvas units.
  float Along(Vec2 movement) const { return axis == Axis::Vertical ? movement.y : -movement.x; }
  bool Gliding() const;
  void Grab();
  void Drag(Vec2 movement);
  void Release() { held = false; }
  void Turn(float notches);

  void Restrict(Placement& place) override;

 protected:
  void OnDisable() override;

 private:
  void Update() override;
  void Coast(float seconds);
  void PlaceContent(float view);
  void PlaceThumb(float view) const;
  float Overshoot() const { return offset - std::clamp(offset, 0.0f, range); }

  float offset = 0;
  float range = 0;  // The largest offset at rest.
  float velocity = 0;
  float wheelTravel = 0;  // What the wheel asked for and the list has yet to move.
  bool held = false;
};

}  // namespace pluvenna
