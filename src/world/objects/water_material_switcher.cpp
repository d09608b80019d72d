/*
 * Swaps a renderer's material and property block while the object's own collider is inside
 * something tagged as water. Awake saves the block before it subscribes, so Leave can put it back;
 * the material is not saved and returns to diffuseMaterial.
 */
#include "world/objects/water_material_switcher.h"

#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "world/objects/water_property_block_setter.h"

namespace pluvenna {

const PropertyBlock& WaterArea::WaterPropertyBlock() const {
  return waterProperties->MaterialPropertyBlock();
}

void WaterMaterialSwitcher::Awake() {
  defaulPropertyBlock = renderer->properties;
  if (Collider* collider = GetNode().Get<Collider>()) {
    collider->triggerEntered.Subscribe(*this, &WaterMaterialSwitcher::Enter);
    collider->triggerExited.Subscribe(*this, &WaterMaterialSwitcher::Leave);
  }
}

void WaterMaterialSwitcher::Enter(Collider& other) {
  if (other.GetNode().tag != kWaterTag) return;
  renderer->material = waterMaterial;
  // A tagged node without a WaterArea changes the material only.
  if (const auto* area = other.GetNode().Get<WaterArea>()) renderer->properties = area->WaterPropertyBlock();
}

void WaterMaterialSwitcher::Leave(Collider& other) {
  if (other.GetNode().tag != kWaterTag) return;
  renderer->material = diffuseMaterial;
  renderer->properties = defaulPropertyBlock;
}

}  // namespace pluvenna
