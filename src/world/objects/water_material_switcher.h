// Gives an object the water's look while it is in a body of water.
#pragma once

#include <string_view>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace pluvenna {

class Collider;
class Renderer;
class WaterPropertyBlockSetter;

inline constexpr std::string_view kWaterTag = "Water";

// A body of water. It sits beside a trigger collider on a node that is tagged kWaterTag.
class WaterArea : public Component {
 public:
  WaterPropertyBlockSetter* waterProperties = nullptr;

  const PropertyBlock& WaterPropertyBlock() const;
};

// Listens to the collider on its own node.
class WaterMaterialSwitcher : public Component {
 public:
  Renderer* renderer = nullptr;
  MaterialPtr waterMaterial;
  MaterialPtr diffuseMaterial;

 private:
  void Awake() override;

  void Enter(Collider& other);
  void Leave(Collider& other);

  // The renderer's own block, as it was when the object woke.
  PropertyBlock defaulPropertyBlock;
};

}  // namespace pluvenna
