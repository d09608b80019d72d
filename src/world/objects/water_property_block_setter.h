// The look of the island's water: one block of shader values that every water surface is given.
// One lives in the scene.
#pragma once

#include <vector>

#include "engine/graphics/property_block.h"
#include "engine/scene/single.h"

namespace pluvenna {

class Renderer;

class WaterPropertyBlockSetter : public Component, public Single<WaterPropertyBlockSetter> {
 public:
  std::vector<Renderer*> waterRenderers;
  Color waterColor;
  Color borderColor;
  // Either may be null.
  TexturePtr waterTex;
  TexturePtr distortionTex;
  Vec2 waterTile{1};
  Vec2 distortionTile{1};
  float textureVisibility = 0;
  float waterHeight = 0;
  float waterDeep = 0;
  float waterDepthParam = 0;
  float waterMinAlpha = 0;
  float borderWidth = 0;
  // Along world x and z.
  Vec2 moveDirection{};

  const PropertyBlock& MaterialPropertyBlock() const { return materialPropertyBlock; }

  // Writes the present values into `block`. A texture that is not set is left as it was.
  void SetUpPropertyBlock(PropertyBlock& block) const;
  // Gives the present values to every water surface, and to `render` too.
  void SetUpWater(Renderer& render);

 private:
  void Awake() override;

  void RefreshSurfaces();

  PropertyBlock materialPropertyBlock;
};

}  // namespace pluvenna
