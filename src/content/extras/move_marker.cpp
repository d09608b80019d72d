#include "content/extras/extras.h"
#include "content/island/island_meshes.h"
#include "content/island/map.h"
#include "content/island/terrain/outline.h"
#include "content/kit/kit.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "core/slime/slime_move_ctrl.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "holders/data_manager.h"
#include "world/objects/background_ctrl.h"
#include "world/objects/building_ctrl.h"

namespace pluvenna {
namespace {

constexpr float kGripRadius = 0.9f;
constexpr float kRideHeight = 2;
constexpr float kGroundDepth = 0.2f;
// The share of a piece's bounds that is mostly land.
constexpr float kLandShare = 0.75f;

MaterialPtr Plain(Color color) {
  return MakeMaterial({.shader = "unlit", .properties = {{"_Color", color}}});
}

// A ring on the ground, and an arrow that points down into it from where the arc ends.
Shape MarkerShape() {
  return Torus(0.5f, 0.07f, 20).At(0, 0.08f, 0) + Cone(0.2f, 0.4f).TurnedX(180).At(0, 0.75f, 0);
}

void AddGround(Node& piece, int index) {
  const Rect area = IslandMeshes::Get().pieces[index].area;
  const Vec3 centre = Lifted(area.Center(), map::kLevels[index] - kGroundDepth / 2);
  piece.AddChild("MarkerGround", centre).Add<BoxCollider>(Lifted(area.Size() * kLandShare, kGroundDepth));
}

void AddDropTarget(Node& ride) {
  Node& target = ride.AddChild("MarkerTarget", kUp * kRideHeight / 2.0f);
  target.tag = SlimeMoveCtrl::kRideTag;
  target.Add<BoxCollider>(Lifted(map::kRidePadHalfSize * 2.0f, kRideHeight));
}

}  // namespace

void BuildMoveMarker(Node& root, GameManager& game) {
  auto& looks = root.GetInChildren<DataManager>()->mSlimeSelectMat;
  looks = {Plain(palette::kCream), Plain(palette::kCoral), Plain(palette::kMint)};

  Node& node = root.AddChild("MoveMarker");
  node.SetActive(false);
  // On the slimes' layer, the marker is not in the way of the ray that places it.
  node.layer = kSlimeLayer;
  node.Add<SphereCollider>(kGripRadius);
  SlimeMoveCtrl& marker = node.Add<SlimeMoveCtrl>();
  marker.trs = &node;
  marker.render = &node.Add<MeshRenderer>(MarkerShape().ToMesh(), looks.front());
  game.mSlimeMoveCtrl = &marker;

  for (const BackgroundCtrl* piece : game.mBackgroundCtrl) {
    AddGround(piece->GetNode(), piece->index);
    for (const BuildingCtrl* ride : piece->building) AddDropTarget(ride->GetNode());
  }
}

}  // namespace pluvenna
