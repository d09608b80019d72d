/*
 * Builds two islets and a set of rocks in the sea, along with the shallows and ripples around
 * them. Waterscape gathers everything into one solid and one water shape, so the whole scene needs
 * just two renderers. The shapes are made on the first call and shared by later scenes, while the
 * nodes are new each time.
 */
#include "content/island/offshore.h"

#include "content/island/island_meshes.h"
#include "content/island/map.h"
#include "content/island/scenery/buildings.h"
#include "content/island/scenery/stones.h"
#include "content/island/scenery/trees.h"
#include "content/island/sea.h"
#include "content/island/terrain/landforms.h"
#include "engine/graphics/mesh_renderer.h"
#include "world/objects/water_property_block_setter.h"

namespace pluvenna {
namespace {

struct Waterscape {
  void AddIslet(Vec2 centre, float radius, float height, const Soil& soil, const Shape& landmark) {
    // Made small and enlarged, since a far islet needs few corners.
    constexpr float kEnlargement = 2;
    Outline coast = Outline::Natural(Outline::Circle(centre, radius / kEnlargement, 6).corners);
    // For a radius of 3.2 the coast is made at 1.6 and each corner is then moved to twice its
    // distance from the centre.
    for (Vec2& corner : coast.corners) corner = centre + (corner - centre) * kEnlargement;
    solid += Cliff(coast, height, map::kSeaLevel, soil) + Plateau(coast, height).Painted(soil.top);
    solid += landmark.At(Lifted(centre, height));
    // The coast grows after the enlargement, so the margin of 0.2 is not doubled.
    water += Shallows(coast.Grown(0.2f));
  }

  void AddRocks(Vec2 at, float radius, Dice& dice) {
    // Rolled in a statement of its own, so the big rock always takes its rolls before the small
    // one.
    const Shape big = Rock(radius, dice);
    solid += (big + Rock(radius * 0.55f, dice).At(radius * 1.2f, 0, -radius * 0.4f))
                 .At(Lifted(at, map::kSeaLevel));
    water += Ripples(at + Vec2(radius * 0.3f, 0), radius * 1.15f);
  }

  Shape solid, water;
};

Waterscape Islets() {
  // The seed is fixed and the shapes draw from this dice in turn, so a new or moved call changes
  // the shapes rolled after it.
  Dice dice(7);
  Waterscape scape;
  scape.AddIslet({-20, 47}, 3.2f, 0.7f, soil::kAlpine,
                 Lighthouse().Scaled(1.15f) + Pine(2.2f, foliage::kFir, dice).At(1.9f, 0, 0.6f));
  // A height of 0 still leaves a cliff of 0.6, as the sea lies at -0.6.
  scape.AddIslet({25, 50}, 2.8f, 0, soil::kMeadow,
                 Palm(3.4f, -14, dice) + Bush(0.7f, foliage::kGreen, dice).At(1.2f, 0, 0));
  // Low enough to be buried by the land that will rise over them.
  for (Vec2 at : {Vec2{-9.4f, -6.6f}, {-3.6f, -15.8f}, {3.8f, -21.6f}, {15, -3.8f}, {-8, -18.4f}}) {
    scape.AddRocks(at, 0.4f, dice);
  }
  scape.AddRocks({-5.6f, -33.4f}, 0.5f, dice);
  // Just the water round the buoy is made here, not the buoy.
  scape.water += Ripples(GroundOf(map::kBuoy), 0.35f);
  scape.AddRocks({-17.5f, -9}, 0.7f, dice);
  scape.AddRocks({17, 8.6f}, 0.7f, dice);
  scape.AddRocks({17.5f, -19}, 0.6f, dice);
  return scape;
}

}  // namespace

void BuildOffshore(Node& parent, WaterPropertyBlockSetter& water) {
  static const Waterscape islets = Islets();
  static const MeshPtr solid = WithoutUnseenFaces(islets.solid).ToMesh(), shallows = islets.water.ToMesh();
  Node& offshore = parent.AddChild("Offshore");
  offshore.Add<MeshRenderer>(solid, SceneryMaterial());
  // The shallows have their own node and material, and join the setter's list with the other
  // water.
  water.waterRenderers.push_back(&offshore.AddChild("Shallows").Add<MeshRenderer>(shallows, WaterMaterial()));
}

}  // namespace pluvenna
