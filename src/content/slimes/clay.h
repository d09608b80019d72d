// The plump shapes that slimes and their props are modelled from. Each picks its own number of segments
// from its size and from how closely it is seen, so one description of a model yields both of its meshes.
#pragma once

#include <cstdint>
#include <vector>

#include "content/kit/kit.h"

namespace pluvenna {

enum class Detail { Near, Far };

class Clay {
 public:
  explicit Clay(Detail detail) : near(detail == Detail::Near) {}

  // How many segments make a circle of this radius look round.
  int Sides(float radius) const;
  // The shape itself when seen closely, and nothing from afar.
  Shape Fine(Shape shape) const { return near ? shape : Shape(); }

  // Centred on the origin.
  Shape Ball(Vec3 radii) const;
  Shape Ball(float radius) const { return Ball(Vec3(radius)); }
  Shape Ring(float radius, float thickness) const;
  Shape Block(Vec3 size, float rounding) const;
  // An outline in the x-y plane, smoothed through its knots and made into a cushion.
  Shape Cushion(const std::vector<Vec2>& knots, float depth) const;
  Shape Star(float radius, int tips = 5) const;
  Shape Heart(float width) const;
  // Petals round a heart, facing up.
  Shape Blossom(float radius, Color petals, Color heart) const;

  // Standing on the origin. The flat ones are thin along z.
  Shape Pot(const std::vector<Vec2>& profileKnots) const;
  Shape Drum(float radius, float height) const;
  Shape Horn(float radius, float length) const;
  Shape Drop(float radius) const;
  Shape Petal(float width, float length, float depth) const;
  Shape Leaf(float width, float length, float depth) const;
  Shape Crystal(float radius, float length) const;

  // A smooth, round-ended tube through the knots.
  Shape Limb(const std::vector<Vec3>& knots, float startRadius, float endRadius) const;
  Shape Limb(const std::vector<Vec3>& knots, float radius) const { return Limb(knots, radius, radius); }

  // Flat marks in the x-y plane, facing -z, and meshed finely enough to be wrapped round a body.
  Shape Oval(float width, float height) const;
  Shape Hoop(float innerRadius, float outerRadius) const;
  Shape Stroke(const std::vector<Vec2>& knots, float width) const;

 protected:
  int Steps() const { return near ? 3 : 1; }

  bool near;
};

// How the slime shader treats a surface. One that is given no finish is matt.
Shape Glossy(Shape shape);
// Shows its own colour whatever the light: faces, flames, halos.
Shape Glowing(Shape shape, float amount = 1);

constexpr Color Hex(std::uint32_t rgb) { return Color::Hex(rgb); }

}  // namespace pluvenna
