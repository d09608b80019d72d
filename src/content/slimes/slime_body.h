// The surface of a slime, which stands on the origin and faces +z. Markings and the face are wrapped
// round it, and features stand on it, so they fit whatever form a kind has.
#pragma once

#include <functional>

#include "content/kit/shape.h"

namespace pluvenna {

// A place on a body, in degrees as seen from its centre: `yaw` runs from the face towards +x and `pitch`
// from the waist up.
struct Bearing {
  float yaw = 0;
  float pitch = 0;

  Vec3 Direction() const;
};

struct SlimeBody {
  static constexpr Vec3 kCentre{0, 0.25f, 0};

  float radius = 0.4f;
  // From the centre to the crown of the head, not counting the tip.
  float height = 0.36f;
  // How far the top is drawn up into a point, and how far that point leans to one side.
  float tip = 0;
  float curl = 0;
  // From 2, which is round, upwards: seen from the side, and seen from above.
  float shoulders = 2;
  float corners = 2;
  // The share of its width that it loses towards the top.
  float taper = 0.06f;
  // The number of lobes, as on a pumpkin.
  int lobes = 0;

  Vec3 Point(Vec3 direction) const;
  Vec3 Normal(Vec3 direction) const;
  Vec3 Point(Bearing at) const { return Point(at.Direction()); }

  // The skin from the line `hem(yaw)` up to the pitch `top`, raised by `lift`; a raised hem is rolled in.
  Shape Skin(const std::function<float(float yaw)>& hem, float top, float lift, int sides, int rings) const;

  // Wraps a flat mark that faces -z round the body, `lift` above it.
  Shape Wrap(Shape mark, Bearing at, float lift) const;

  // Stands a shape on the body, with its +y pointing outwards.
  Shape Plant(const Shape& shape, Bearing at) const;
};

}  // namespace pluvenna
