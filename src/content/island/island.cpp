/*
 * Puts the baked pieces into a scene, together with sky, sea, islets and wildlife. BuildIsland
 * also registers each piece with the game, the batching and the navigation, and starts the
 * navigation once all pieces are in. BuildIslandView uses the same two builders but adds none of
 * that. One WaterPropertyBlockSetter runs through both paths and collects the renderer of every
 * water surface built here.
 */
#include "content/island/island.h"

#include <fmt/format.h>

#include "content/effects/effect_kit.h"
#include "content/island/island_meshes.h"
#include "content/island/offshore.h"
#include "content/island/sea.h"
#include "content/island/sky.h"
#include "content/island/terrain/outline.h"
#include "content/island/wildlife.h"
#include "core/game_manager.h"
#include "core/navmesh_ctrl.h"
#include "core/random_position_group.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/navigation/nav_surface.h"
#include "world/batching_manager.h"
#include "world/objects/background_ctrl.h"
#include "world/objects/rotate_object.h"
#include "world/objects/water_property_block_setter.h"

namespace pluvenna {
namespace {

// The nodes under one piece's root. These are references, kept while more children are added to
// the root, so a node must stay where it is once it has been made.
struct PieceNodes {
  Node& root;
  Node& ground;
  Node& scenery;
  Node& water;
};

WaterPropertyBlockSetter& BuildSurroundings(Node& parent) {
  BuildSky(parent);
  // The sea comes before the islets because it makes the setter that BuildOffshore adds its
  // shallows to.
  WaterPropertyBlockSetter& water = BuildSea(parent);
  BuildOffshore(parent, water);
  BuildWildlife(parent);
  return water;
}

// The index must be from 0 to kPieceCount - 1, as the array is read without a check. The meshes
// are already in world space, so the nodes are added without an offset.
PieceNodes BuildPiece(Node& parent, int index, WaterPropertyBlockSetter& water) {
  const IslandMeshes& island = IslandMeshes::Get();
  const IslandMeshes::Piece& piece = island.pieces[index];
  Node& root = parent.AddChild(fmt::format("Piece{}", index));
  // Braces evaluate from left to right, so the children are always added in this order.
  const PieceNodes nodes{root, root.AddChild("Ground"), root.AddChild("Scenery"), root.AddChild("Water")};
  nodes.ground.Add<MeshRenderer>(piece.ground, island.groundMaterial);
  nodes.scenery.Add<MeshRenderer>(piece.scenery, SceneryMaterial());
  water.waterRenderers.push_back(&nodes.water.Add<MeshRenderer>(piece.water, WaterMaterial()));
  for (const PieceModel::Spinner& spinner : piece.spinners) {
    // A spinner needs a node of its own to turn while the rest of the scenery stands still. Its
    // mesh is made anew for each scene, unlike the shared meshes above.
    Node& node = root.AddChild("Spinner", spinner.position);
    node.Add<MeshRenderer>(spinner.shape.ToMesh(), SceneryMaterial());
    node.Add<RotateObject>().RotateOffset = kForward * spinner.degreesPerFrame;
  }
  return nodes;
}

// Lays the white silhouette over the piece, switched off at first. The material is made once and
// shared by the flashes of all pieces.
MeshRenderer& BuildFlash(Node& root, const IslandMeshes::Piece& piece) {
  // The lead covers the sway of the trees, which the overlay does not follow.
  static const MaterialPtr material =
      MakeMaterial({.shader = "unlit", .blend = Blend::Alpha, .properties = {{"_Lead", 0.15f}}});
  auto& flash = root.AddChild("Flash").Add<MeshRenderer>(piece.silhouette, material);
  flash.SetEnabled(false);
  return flash;
}

Node& BuildArrivalEffect(Node& root, int index, Rect area) {
  // Everything scales with the piece. An area 10 wide gives 6 here, so the celebration gets 1.8
  // and the sparkles are 0.24 to 0.48 in size.
  const Vec2 size = area.Size() * 0.6f;
  // The effect sits 1 above the main land, so at 1.32 for piece 2, whose level is 0.32.
  Node& effect = root.AddChild("Effect", Lifted(area.Center(), map::kLevels[index] + 1));
  effect.SetActive(false);
  effects::AddCelebration(effect, size.x * 0.3f);
  effects::AddParticles(effect, "Sparkles", {},
                        {.material = effects::SpriteMaterial("sparkle", effects::Laid::AsLight),
                         .rate = 26,
                         .duration = 2.8f,
                         .box = Lifted(size, 1),
                         .life = {1.1f, 1.6f},
                         .velocity = kUp * 1.3f,
                         .size = {size.x * 0.04f, size.x * 0.08f},
                         .sizeOverLife = {0, 1, 0.7f, 0},
                         .spin = {-90, 90},
                         .colors = effects::Rainbow()});
  return effect;
}

void AddWanderPoints(RandomPositionGroup& group, int index, const std::vector<Vec3>& points) {
  for (Vec3 point : points) {
    auto& marker = group.GetNode().AddChild("WanderPoint", point).Add<RandomGroupCtrl>();
    // The cast relies on the values of AREA following the piece numbers.
    marker.area = static_cast<AREA>(index);
    group.randomGroup.push_back(&marker);
  }
}

}  // namespace

void BuildIsland(Node& root, GameManager& game) {
  // The BatchingManager must already be under `root`, with a top and a bottom entry for each
  // piece, because the loop below fills them by index.
  BatchingManager& batching = *root.GetInChildren<BatchingManager>();
  Node& island = root.AddChild("World");
  WaterPropertyBlockSetter& water = BuildSurroundings(island);
  auto& wanderPoints = island.AddChild("WanderPoints").Add<RandomPositionGroup>();
  auto& navigation = island.Add<NavmeshCtrl>();
  navigation.mSurface = &island.Add<NavSurface>();
  navigation.mSurface->settings.mainland = map::kMainland;

  for (int index = 0; index < map::kPieceCount; ++index) {
    const IslandMeshes::Piece& piece = IslandMeshes::Get().pieces[index];
    const PieceNodes nodes = BuildPiece(island, index, water);
    auto& background = nodes.root.Add<BackgroundCtrl>();
    background.index = index;
    background.bg = &BuildFlash(nodes.root, piece);
    background.effect = &BuildArrivalEffect(nodes.root, index, piece.area);
    // Pieces are added in order, so a list that starts empty has piece i at index i. The same goes
    // for `onOffObj`.
    game.mBackgroundCtrl.push_back(&background);
    // Only the still parts are listed. The spinners, the flash and the effect stay out, since they
    // turn or are switched on and off by themselves.
    batching.bgTop.at(index).obj = {&nodes.ground, &nodes.scenery};
    batching.bgBottom.at(index).obj = {&nodes.water};

    // The baked geometry is shared and constant, so the surface receives a copy.
    navigation.mSurface->Add(nodes.root) = piece.navigation;
    navigation.onOffObj.push_back(&nodes.root);
    AddWanderPoints(wanderPoints, index, piece.wanderPoints);
  }
  // This has to come last, when every piece has handed over its geometry and its root.
  navigation.Action();
}

void BuildIslandView(Node& parent, int pieceCount) {
  // As a prefab, so that the water wakes only when it knows all of its surfaces.
  parent.Instantiate([pieceCount](Node& island) {
    island.name = "World";
    WaterPropertyBlockSetter& water = BuildSurroundings(island);
    // The count may not exceed kPieceCount. Zero leaves just the surroundings.
    for (int index = 0; index < pieceCount; ++index) BuildPiece(island, index, water);
  });
}

}  // namespace pluvenna
