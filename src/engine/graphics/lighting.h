// The light and fog of a scene.
#pragma once

#include "base/color.h"
#include "engine/scene/single.h"

namespace pluvenna {

// The defaults are a sunny day, in which level ground shows very nearly its own colour.
struct Lighting {
  // Towards the sun; any length.
  Vec3 sunDirection{-0.45f, 0.78f, -0.44f};
  Color sunColor{0.36f, 0.35f, 0.31f};
  float sunIntensity = 1;

  // Reaches every surface alike, and is all that is left at night.
  Color ambientColor{0.46f, 0.51f, 0.64f};
  // Added from above.
  Color ambientSkyColor = Color::Bytes(116, 93, 54);

  // Fog thickens from nothing to solid between two distances from the camera.
  Color fogColor = Color::Bytes(255, 248, 225);
  float fogStart = 85;
  float fogEnd = 260;

  // The weather multiplies the colours of the backdrop by these.
  Color skyTint = kWhite;
  Color cloudTint = kWhite;
  Color mountainTint = kWhite;
  Color seaTint = kWhite;

  bool operator==(const Lighting&) const = default;
};

// Holds a scene's lighting, so that a new scene never inherits the night of the one before it.
class SceneLighting : public Component, public Single<SceneLighting>, public Lighting {
 public:
  // A sunny day when the scene has none.
  static Lighting Current() { return Instance ? *Instance : Lighting{}; }

 private:
  void Awake() override { BecomeInstance(); }
};

}  // namespace pluvenna
