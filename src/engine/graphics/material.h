// How a surface is drawn: a shader, its values and a few switches. Renderers share a material, and only
// those that share the very same one can be merged into one draw call.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/property_block.h"

namespace pluvenna {

enum class Blend { Opaque, Alpha, Additive };

struct Material {
  // The file assets/shaders/NAME.glsl; common.glsl there says how to write one. "lit" and "unlit"
  // show vertex colours, and "sprite" multiplies them by "_MainTex". All three take a "_Color".
  std::string shader = "lit";
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  // Off, it shows through whatever was drawn before it.
  bool depthTest = true;
  // Opaque surfaces are drawn first, nearest first; then blended ones, farthest first. Within either
  // group a lower order comes before a higher one, whatever the distance.
  int order = 0;
  PropertyBlock properties;
};

using MaterialPtr = std::shared_ptr<const Material>;

inline MaterialPtr MakeMaterial(Material material) { return std::make_shared<Material>(std::move(material)); }

}  // namespace pluvenna
