/*
 * Hands nodes to four combiners and applies them, so that each becomes one merged mesh. Initialize
 * gathers the pieces and rides first and applies once; later additions come through StaticMeshFun,
 * RidesMeshFun and SlimeMeshFun. For a slime it also records where the eyes and mouth ended up in
 * the merged mesh, which is what SetShapeWeight needs to move them.
 */
#include "world/batching_manager.h"

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "engine/graphics/mesh_combiner.h"
#include "services/security_manager.h"
#include "world/objects/background_ctrl.h"
#include "world/objects/building_ctrl.h"
#include "world/objects/rides_ctrl.h"
#include "world/objects/water_property_block_setter.h"

namespace pluvenna {
namespace {

void ApplyAcrossIsland(SkinnedCombiner& baker) {
  baker.Apply();
  // The box is the same whatever has been merged.
  baker.localBounds = Bounds::Around({0, 4, 0}, {50, 6, 50});
}

}  // namespace

void BatchingManager::Initialize() {
  const GameManager& game = *GameManager::Instance;
  const auto& buildComplete = SecurityManager::Instance->mSecurityData.buildComplete;
  std::vector<Node*> rideMeshes;
  // The present level is included: at level 2, pieces 0, 1 and 2 are merged.
  for (int level = 0; level <= game.mUserInfoData.backgroundlevel; ++level) {
    AddPiece(level);
    for (const BuildingCtrl* ride : game.mBackgroundCtrl[level]->building) {
      if (!ride->rides || !buildComplete[ride->index]) continue;
      rideMeshes.insert(rideMeshes.end(), ride->rides->bakeMeshObj.begin(), ride->rides->bakeMeshObj.end());
    }
  }
  ApplyPieces();
  if (!rideMeshes.empty()) RidesMeshFun(rideMeshes);
}

void BatchingManager::StaticMeshFun(int level) {
  AddPiece(level);
  ApplyPieces();
}

void BatchingManager::AddPiece(int level) {
  bgTopBaker->Add(bgTop.at(level).obj);
  bgBottomBaker->Add(bgBottom.at(level).obj);
}

void BatchingManager::ApplyPieces() {
  bgTopBaker->Apply();
  bgBottomBaker->Apply();
  // The lower parts stand in the sea, and are shaded by it.
  WaterPropertyBlockSetter::Instance->SetUpWater(*bgBottomBaker);
}

void BatchingManager::RidesMeshFun(std::span<Node* const> meshes) {
  ridesBaker->Add(meshes);
  ApplyAcrossIsland(*ridesBaker);
}

void BatchingManager::SlimeMeshFun(const std::string& index) {
  const std::vector<Node*>& bakeObj = GameManager::Instance->mSlimeCtrl.at(index)->bakeObj;
  slimeBaker->Add(bakeObj);
  ApplyAcrossIsland(*slimeBaker);

  for (const SkinnedCombiner::ShapeLink& link : slimeBaker->ShapeMap()) {
    // Only shapes of the slime's first node count, so bakeObj must not be empty and its first node
    // must be the one with the face. If that node's shape 1 becomes shape 7 of the merged mesh,
    // mouth is set to 7.
    if (link.source != bakeObj.front()) continue;
    BlendShapeData& shapes = mShapeData[index];
    if (link.sourceIndex == kEyes) shapes.eyes = link.combinedIndex;
    if (link.sourceIndex == kMouth) shapes.mouth = link.combinedIndex;
  }
}

void BatchingManager::SetShapeWeight(std::string_view index, int type, float value) {
  const BlendShapeData* shapes = mShapeData.Find(index);
  if (!shapes || (type != kEyes && type != kMouth)) return;
  slimeBaker->SetBlendShapeWeight(type == kEyes ? shapes->eyes : shapes->mouth, value);
}

}  // namespace pluvenna
