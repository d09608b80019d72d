/*
 * Assembles the playable scene under one "Island" node, in stages that hand control back between
 * groups of builders. The managers come first, and the GameManager that BuildHub returns is passed
 * on to the builders of the island, its creatures, its effects and its interface. The Hud made in
 * the last stage is passed on in the same way, to the panels and windows. A builder can therefore
 * not move ahead of the call that makes its arguments.
 */
#include "content/island_scene.h"

#include "content/activities/activity_spots.h"
#include "content/effects/effects.h"
#include "content/extras/extras.h"
#include "content/hud/hud.h"
#include "content/island/island.h"
#include "content/offers/offers.h"
#include "content/rides/rides.h"
#include "content/slimes/slimes.h"
#include "content/sounds/sounds.h"
#include "content/ui/shared_sprites.h"
#include "content/windows/album_windows.h"
#include "content/windows/menu_panels.h"
#include "content/windows/offer_windows.h"
#include "content/windows/settings_windows.h"
#include "content/windows/store_window.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_combiner.h"
#include "engine/graphics/rehearsal.h"
#include "holders/data_manager.h"
#include "holders/design_tools.h"
#include "world/batching_manager.h"
#include "world/camera/camera_controller.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

// The caller keeps the returned reference across its waits, so the GameManager node has to outlive
// the whole build.
GameManager& BuildHub(Node& root) {
  GameManager& game = root.AddChild("GameManager").Add<GameManager>();
  game.adminObj = &root;
  game.mSlimeParent = &root.AddChild("Slimes");
  // The two masks are complements: with a layer number of 3, slimeLayer would be 8 and layer would
  // be all bits except 8. A raycast or filter with one mask cannot match what the other selects.
  game.slimeLayer = 1 << kSlimeLayer;
  game.layer = ~game.slimeLayer;
  root.AddChild("DataManager").Add<DataManager>();
  root.AddChild("BalancingManager").Add<BalancingManager>();
  root.AddChild("SkillData").Add<SkillData>();
  root.AddChild("PoolingManager").Add<PoolingManager>();
  return game;
}

void BuildBatching(Node& root) {
  Node& node = root.AddChild("BatchingManager");
  BatchingManager& batching = node.Add<BatchingManager>();
  batching.bgTopBaker = &node.AddChild("UpperPieces").Add<StaticCombiner>();
  batching.bgBottomBaker = &node.AddChild("LowerPieces").Add<StaticCombiner>();
  batching.ridesBaker = &node.AddChild("RideMeshes").Add<SkinnedCombiner>();
  batching.slimeBaker = &node.AddChild("SlimeMeshes").Add<SkinnedCombiner>();
  // Both lists get their full length here, so a background's pieces can be stored by index in
  // whatever order they arrive.
  batching.bgTop.resize(kBackgroundCount);
  batching.bgBottom.resize(kBackgroundCount);
}

void BuildCamera(Node& root) {
  Node& node = root.AddChild("Camera");
  CameraController& controller = node.Add<CameraController>();
  controller.cam = &node.Add<Camera>();
  controller.line = &node.Add<LineRenderer>(MakeMaterial({.shader = "dashed", .blend = Blend::Alpha}));
  // The line starts out hidden and shows once something enables it.
  controller.line->SetEnabled(false);
  node.Add<AudioListener>();
}

}  // namespace

// Each builder may count on what the ones before it have made. The waits keep a loading bar moving.
Routine BuildIslandScene(Node& scene) {
  Node& root = scene.AddChild("Island");
  GameManager& game = BuildHub(root);
  BuildBatching(root);
  BuildCamera(root);
  BuildImageManager(root);
  BuildSounds(root);
  co_await NextFrame();

  BuildIsland(root, game);
  BuildActivitySpots(root, game);
  BuildSlimes(root, game);
  BuildRides(root, game);
  co_await NextFrame();

  BuildEffects(root, game);
  BuildPresents(root, game);
  BuildPaperItems(root, game);
  BuildMoveMarker(root, game);
  BuildAnimalStand(root, game);
  co_await NextFrame();

  const Hud hud = BuildHud(root, game);
  BuildMenuPanels(root, game, hud);
  BuildPhotoMode(root, game, hud);
  BuildPhotoBook(root, game, hud);
  BuildRewardWindows(root, game, hud);
  BuildStoreWindow(root, game, hud);
  BuildSettingsWindows(root, game, hud);
  BuildOfferWindows(game, hud);
  // This comes last because it is given the root, which by now holds what the builders above have
  // added.
  RehearseMaterials(root);
}

}  // namespace pluvenna
