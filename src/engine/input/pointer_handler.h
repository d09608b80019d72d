// Implemented by a component that reacts to the finger: a button or a collider. Input tells where the
// finger is.
#pragma once

namespace pluvenna {

class PointerHandler {
 public:
  virtual void OnPointerDown() {}
  // Every later frame of the press, whether or not the finger moves.
  virtual void OnPointerDrag() {}
  // The press has ended, wherever the finger is, or a scroll list has taken it over.
  virtual void OnPointerUp() {}
  // Follows OnPointerUp when the finger was lifted over this handler.
  virtual void OnPointerClick() {}

 protected:
  ~PointerHandler() = default;
};

}  // namespace pluvenna
