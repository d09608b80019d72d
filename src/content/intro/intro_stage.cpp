/*
 * Builds the view behind the title under one stage node: the island in the distance, an islet in
 * front of it, a camera, and a slime for each letter of the logo. BuildIslandView has to run
 * before BuildIslet, which looks under the stage for the water setter that it adds to. The slimes'
 * controllers go to the intro in the order of the seats.
 */
#include "content/intro/intro_stage.h"

#include "content/intro/logo.h"
#include "content/island/island.h"
#include "content/island/island_meshes.h"
#include "content/island/map.h"
#include "content/island/scenery/plants.h"
#include "content/island/scenery/stones.h"
#include "content/island/scenery/trees.h"
#include "content/island/sea.h"
#include "content/island/terrain/landforms.h"
#include "content/slimes/slime_clips.h"
#include "content/slimes/slimes.h"
#include "core/layers.h"
#include "core/slime/slime_ctrl.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "services/intro_manager.h"
#include "world/objects/water_property_block_setter.h"

namespace pluvenna {
namespace {

// The islet lies in the open sea before the island. Places below count from its middle.
constexpr Vec2 kIslet{1, -66};
// The tops of the islet's two levels. Whatever is placed must use the height of the ground beneath
// it, or it floats or sinks by 0.45.
constexpr float kShore = -0.15f, kKnoll = 0.3f;

// From left to right, as the letters of the logo are.
constexpr std::array<Vec3, kLogoLetterCount> kSeats{{
    {-1.72f, kShore, -0.55f},
    {-1.1f, kKnoll, 1.2f},
    {-0.85f, kShore, -1.35f},
    {-0.02f, kKnoll, 1.0f},
    {0.08f, kShore, -1.7f},
    {0.98f, kShore, -1.3f},
    {1.08f, kKnoll, 1.25f},
    {1.78f, kShore, -0.45f},
}};

// Takes a copy of the knots, because it shifts them from the islet's middle to the stage: {0, 3.4}
// becomes {1, -62.6}.
Outline Coast(std::vector<Vec2> knots) {
  for (Vec2& knot : knots) knot += kIslet;
  return Outline::Natural(knots);
}

// A wall from `foot` up to `top`, closed by a flat lid of the same outline. The knoll's foot is
// the shore's height, so it stands on the lower level without a gap.
Shape Land(const Outline& edge, float top, float foot) {
  return Cliff(edge, top, foot, soil::kMeadow) + Plateau(edge, top).Painted(soil::kMeadow.top);
}

Shape Greenery() {
  Dice dice(5);
  Shape plants = RoundTree(2.3f, foliage::kBlossom, dice).At(-2.5f, kShore, 2.0f) +
                 Bush(0.42f, foliage::kGreen, dice).At(2.4f, kShore, 1.1f) +
                 BerryBush(0.36f, palette::kCoral, dice).At(-0.6f, kKnoll, 2.4f) +
                 Toadstool(0.45f, palette::kCoral, dice).At(2.3f, kShore, 0.4f) +
                 Toadstool(0.3f, palette::kOrange, dice).At(1.62f, kShore, -1.9f) +
                 Sunflower(dice).Scaled(0.8f).At(1.75f, kKnoll, 2.1f) +
                 Rock(0.2f, dice).At(-1.75f, kShore, -1.75f);
  for (const Vec2 at : {Vec2{-1.35f, -1.75f},
                        {-0.5f, -2.1f},
                        {0.62f, -2.1f},
                        {1.2f, -1.95f},
                        {-2.3f, -0.8f},
                        {2.35f, -0.7f},
                        {-0.45f, -0.4f},
                        {0.6f, -0.3f}}) {
    // The pair is scaled before it is placed, so the tuft's distance of 0.16 shrinks to about 0.1
    // but the spot itself does not move. The spots all have a z below zero and the knoll's knots
    // begin at 0.25, so the shore's height suits each of them.
    plants += (WildFlower(dice) + GrassTuft(dice).At(0.16f, 0, 0.05f)).Scaled(0.6f).At(Lifted(at, kShore));
  }
  // Plants are placed around the islet's middle and moved only here, whereas the outlines were
  // moved by Coast. Both must end in the same space, as they are joined into one mesh.
  return plants.At(Lifted(kIslet, 0));
}

void BuildIslet(Node& stage) {
  const Outline coast = Coast({{-2.7f, -0.9f},
                               {-1.5f, -2.2f},
                               {0.2f, -2.55f},
                               {1.8f, -2.1f},
                               {2.8f, -0.7f},
                               {3, 1.8f},
                               {0, 3.4f},
                               {-3.2f, 2.4f}});
  const Outline knoll = Coast({{-1.8f, 0.9f}, {0, 0.25f}, {1.8f, 0.9f}, {2, 2.3f}, {0, 3}, {-1.8f, 2.3f}});
  const Shape solid = Land(coast, kShore, map::kSeaLevel) + Land(knoll, kKnoll, kShore) + Greenery();
  stage.AddChild("Islet").Add<MeshRenderer>(solid.ToMesh(), SceneryMaterial());
  // The water needs a material of its own, hence a second renderer. It is also handed to the
  // setter, which keeps the list of water renderers.
  auto& shallows = stage.AddChild("Shallows").Add<MeshRenderer>(Shallows(coast).ToMesh(), WaterMaterial());
  stage.GetInChildren<WaterPropertyBlockSetter>()->waterRenderers.push_back(&shallows);
}

void BuildCamera(Node& stage) {
  // Stands at x 1 and z -80, which is 14 in front of the islet's middle, so the islet is near and
  // the island lies beyond it.
  Node& node = stage.AddChild("Camera", Lifted(kIslet + Vec2(0, -14), 3.9f));
  node.SetLocalRotation(Euler(6.2f, 0, 0));
  auto& camera = node.Add<Camera>();
  camera.fieldOfView = 40;
  // The island has no slimes of its own until the cover is up.
  camera.cullingMask = 1u << kIntroLayer | 1u << kSlimeLayer;
  // Draws after a camera of lower depth, and so over its picture.
  camera.depth = 1;
}

}  // namespace

void BuildIntroStage(Node& parent, IntroManager& intro) {
  Node& stage = parent.AddChild("Stage");
  stage.layer = kIntroLayer;
  BuildIslandView(stage, map::kPieceCount);
  BuildIslet(stage);
  BuildCamera(stage);

  intro.animController = SlimeAnimations();
  // Seat i becomes entry i of slimeCtrl, and the seats run from left to right like the letters.
  // Reordering kSeats would break that match.
  for (const Vec3 seat : kSeats) {
    // They all turn a little towards the middle.
    Node& slime = stage.Instantiate(BuildSlime).SetLocalPosition(Lifted(kIslet, 0) + seat);
    // At 180 degrees a slime faces the camera. The leftmost seat, at x -1.72, gives about 164.5,
    // and the rightmost, at 1.78, about 196.
    slime.SetLocalRotation(Euler(0, 180 + seat.x * 9, 0));
    intro.slimeCtrl.push_back(slime.Get<SlimeCtrl>());
  }
}

}  // namespace pluvenna
