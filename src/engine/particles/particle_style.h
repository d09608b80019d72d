// How a particle system's particles are born, move and look. Lengths are in the system's own space.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace pluvenna {

// Each particle draws its own value from between the two.
struct Spread {
  Spread(float value = 0) : least(value), most(value) {}
  Spread(float least, float most) : least(least), most(most) {}

  float least;
  float most;
};

// A factor over a particle's life: evenly spaced values from birth to death, joined by straight lines.
struct LifeCurve {
  LifeCurve(std::initializer_list<float> values) : values(values) {}

  float At(float lifeShare) const;

  std::vector<float> values;
};

enum class Facing {
  Camera,
  Velocity,  // The texture's top leads, as for rain and shooting stars.
  Up,        // Lies flat, as for ripples.
};

struct ParticleStyle {
  MaterialPtr material;
  // Drawn for each particle in place of a quad, tumbling about an axis of its own.
  MeshPtr mesh;
  Facing facing = Facing::Camera;
  // A quad's height over its width.
  float stretch = 1;
  // Particles stay where they were born when the system moves on, and their lengths are the world's.
  bool leaveBehind = false;

  // After `delay` a burst, then `rate` a second for `duration`.
  float delay = 0;
  int burst = 0;
  float rate = 0;
  float duration = kInfinity;

  // A particle is born in a box of this size around the system, and then moved `radius` outward.
  Vec3 box{};
  Spread radius;
  // Scales the random outward direction along each axis before it is normalised: {1, 0, 1} makes a ring.
  Vec3 outward{1};

  Spread life = 1;
  // Outward, on top of `velocity`. A negative speed draws particles in.
  Spread speed;
  Vec3 velocity{};
  Vec3 acceleration{};
  // The rate at which speed is lost, per second.
  float drag = 0;
  // Degrees a second about the system's upright axis.
  Spread orbit;
  // How far a particle wanders to either side of its path, like a falling petal.
  float sway = 0;

  Spread size = 1;
  LifeCurve sizeOverLife{1};
  // Degrees, and degrees a second.
  Spread angle;
  Spread spin;
  // Each particle takes one of these.
  std::vector<Color> colors{kWhite};
  LifeCurve alphaOverLife{1};
};

}  // namespace pluvenna
