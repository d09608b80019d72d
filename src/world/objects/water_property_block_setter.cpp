/*
 * Gathers the public fields into one shared block of shader values and copies it to the water
 * renderers. Awake does this once; a field changed later reaches the surfaces when SetUpWater
 * runs.
 */
#include "world/objects/water_property_block_setter.h"

#include "engine/graphics/renderer.h"

namespace pluvenna {

void WaterPropertyBlockSetter::Awake() {
  BecomeInstance();
  RefreshSurfaces();
}

void WaterPropertyBlockSetter::SetUpPropertyBlock(PropertyBlock& block) const {
  block.Set("_WaterColor", waterColor);
  block.Set("_BorderColor", borderColor);
  block.Set("_Tiling", Vec4(waterTile, 0, 0));
  block.Set("_DistTiling", Vec4(distortionTile, 0, 0));
  // A moveDirection of (1, 2) is written as (1, 0, 2, 0), which puts its y on the world's z axis.
  block.Set("_MoveDirection", Vec4(moveDirection.x, 0, moveDirection.y, 0));
  if (waterTex) block.Set("_WaterTex", waterTex);
  if (distortionTex) block.Set("_DistTex", distortionTex);
  block.Set("_TextureVisibility", textureVisibility);
  block.Set("_WaterHeight", waterHeight);
  block.Set("_WaterDeep", waterDeep);
  block.Set("_WaterDepth", waterDepthParam);
  block.Set("_WaterMinAlpha", waterMinAlpha);
  block.Set("_BorderWidth", borderWidth);
}

void WaterPropertyBlockSetter::SetUpWater(Renderer& render) {
  // The shared block must be brought up to date before `render` gets it.
  RefreshSurfaces();
  render.properties = materialPropertyBlock;
}

void WaterPropertyBlockSetter::RefreshSurfaces() {
  SetUpPropertyBlock(materialPropertyBlock);
  for (Renderer* surface : waterRenderers) surface->properties = materialPropertyBlock;
}

}  // namespace pluvenna
