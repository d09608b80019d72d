/*
 * Checks how water surfaces share one set of shader values and how an object changes its look in
 * the water. The fixture builds a trigger box at the origin that carries the tag, the setter and
 * the area pointing to it. The tests then change the setter or move a ball in and out, and compare
 * property blocks and materials.
 */
#include <gtest/gtest.h>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "world/objects/water_material_switcher.h"
#include "world/objects/water_property_block_setter.h"

namespace pluvenna {
namespace {

class Water : public testing::Test {
 protected:
  Water() {
    // The first test reads the sea's values without a step, so the renderers and the direction
    // must be in place inside this builder.
    engine.Scene().Instantiate([this](Node& node) {
      node.tag = kWaterTag;
      setter = &node.Add<WaterPropertyBlockSetter>();
      setter->waterRenderers = {&node.Add<MeshRenderer>(nullptr, nullptr)};
      setter->moveDirection = {1, 2};
      node.Add<BoxCollider>().isTrigger = true;
      node.Add<WaterArea>().waterProperties = setter;
    });
  }

  Engine engine;
  WaterPropertyBlockSetter* setter = nullptr;
};

TEST_F(Water, EverySurfaceGetsThePresentValues) {
  const Renderer& sea = *setter->waterRenderers.front();
  // The direction lies in the plane of the water: {1, 2} goes to x and z, and the rest is zero.
  EXPECT_EQ(*sea.properties.Get<Vec4>("_MoveDirection"), Vec4(1, 0, 2, 0));

  setter->borderWidth = 3;
  auto& shallows = engine.Scene().AddChild().Add<MeshRenderer>(nullptr, nullptr);
  // Only the shallows are passed in, but the new width must reach the sea as well, or the two
  // would differ where they meet.
  setter->SetUpWater(shallows);
  EXPECT_EQ(*sea.properties.Get<float>("_BorderWidth"), 3);
  EXPECT_EQ(shallows.properties, sea.properties);
}

TEST_F(Water, ASetterWithoutTexturesLeavesThoseOfTheBlock) {
  const TexturePtr texture = std::make_shared<Texture>(Bitmap({1, 1}));
  PropertyBlock block{{"_WaterTex", texture}};
  setter->SetUpPropertyBlock(block);
  EXPECT_EQ(*block.Get<TexturePtr>("_WaterTex"), texture);
  // A missing texture must not be entered as an empty one either.
  EXPECT_EQ(block.Find("_DistTex"), nullptr);
}

TEST_F(Water, AnObjectTakesItsLookInsideAndGetsBackTheOneItWokeWith) {
  const MaterialPtr dry = MakeMaterial({}), wet = MakeMaterial({});
  const PropertyBlock own{{"_Emission", 1.0f}};
  constexpr Vec3 kShore{5, 0, 0}, kFogBank{-5, 0, 0};
  // A trigger like the water but without its tag, so entering it must change nothing.
  engine.Scene().AddChild("Fog", kFogBank).Add<BoxCollider>().isTrigger = true;
  Node& ball = engine.Scene().Instantiate([&](Node& node) {
    node.SetPosition(kShore).Add<SphereCollider>();
    auto& switcher = node.Add<WaterMaterialSwitcher>();
    switcher.renderer = &node.Add<MeshRenderer>(nullptr, dry);
    switcher.renderer->properties = own;
    switcher.waterMaterial = wet;
    switcher.diffuseMaterial = dry;
  });
  Renderer& renderer = *ball.Get<MeshRenderer>();
  const auto moveTo = [&](Vec3 position) {
    ball.SetPosition(position);
    // The step lets physics notice the move and report what was entered or left.
    engine.Step(0.1f);
  };

  moveTo(kFogBank);
  EXPECT_EQ(renderer.material, dry);

  // Changed after waking, so it tells the two apart: the ball must come back with 1, not with 0.5.
  renderer.properties.Set("_Emission", 0.5f);
  moveTo({});
  EXPECT_EQ(renderer.material, wet);
  EXPECT_EQ(renderer.properties, setter->MaterialPropertyBlock());

  moveTo(kShore);
  EXPECT_EQ(renderer.material, dry);
  EXPECT_EQ(renderer.properties, own);
}

}  // namespace
}  // namespace pluvenna
