// Keeps the island cheap to draw by merging its many meshes into four: the upper and the lower parts of the
// open pieces, the built rides, and the slimes. The merged meshes only ever grow. One lives in the scene.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/table.h"
#include "engine/scene/single.h"

namespace pluvenna {

class SkinnedCombiner;
class StaticCombiner;

class BatchingManager : public Component, public Single<BatchingManager> {
 public:
  // The nodes of one piece whose meshes are merged.
  struct BgObj {
    std::vector<Node*> obj;
  };

  // The `type` of SetShapeWeight, which is also the shape's number in a slime's own mesh.
  static constexpr int kEyes = 0;
  static constexpr int kMouth = 1;

  StaticCombiner* bgTopBaker = nullptr;
  StaticCombiner* bgBottomBaker = nullptr;
  SkinnedCombiner* slimeBaker = nullptr;
  SkinnedCombiner* ridesBaker = nullptr;
  // By background level.
  std::vector<BgObj> bgTop;
  std::vector<BgObj> bgBottom;

  // Merges the open pieces and the built rides.
  void Initialize();
  // Merges a piece that has been opened since, once it has come to rest.
  void StaticMeshFun(int level);
  void RidesMeshFun(std::span<Node* const> meshes);
  void SlimeMeshFun(const std::string& index);

  // Sets a slime's eyes or mouth on the merged mesh. Ignores a slime that is not merged and any other type.
  void SetShapeWeight(std::string_view index, int type, float value);

  // Forgets the slimes' shapes, before the island is rebuilt.
  void ReStart() { mShapeData = {}; }

 private:
  // A slime's two shapes, numbered as in the merged mesh.
  struct BlendShapeData {
    int eyes = 0;
    int mouth = 0;
  };

  void Awake() override { BecomeInstance(); }

  void AddPiece(int level);
  void ApplyPieces();

  Table<BlendShapeData> mShapeData;
};

}  // namespace pluvenna
