// Base of the components that put something into the world's picture. A renderer does its work only when
// a picture is made, so a game that runs without drawing pays nothing for it.
#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/roster.h"

namespace pluvenna {

class DrawList;

class Renderer : public Rostered<Renderer> {
 public:
  MaterialPtr material;
  // Overrides the material's properties for this renderer alone, which then needs a draw call of its own.
  PropertyBlock properties;
  // Multiplies every colour, and does not keep renderers from merging. At an alpha of 0 nothing is drawn.
  Color tint = kWhite;

  void SubmitIfVisible(DrawList& list) const {
    if (tint.a > 0) Submit(list);
  }

 protected:
  explicit Renderer(MaterialPtr material = nullptr) : material(std::move(material)) {}

 private:
  // Adds whatever of it the list's view takes in.
  virtual void Submit(DrawList& list) const = 0;
};

}  // namespace pluvenna
