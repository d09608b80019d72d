// The island scene's holder of the balance tables, the activity spots and the shared slime materials.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/table.h"
#include "data/activity_spots.h"
#include "data/balance_tables.h"
#include "data/shuffle.h"
#include "engine/scene/component.h"
#include "engine/scene/single.h"

namespace pluvenna {

struct Material;

class DataManager : public Component, public Single<DataManager>, public BalanceTables {
 public:
  bool initialized = false;
  // The spots that each background level opens.
  Table<std::vector<AdminActivityData>, int> mAdminActivityData;

  // Body materials, indexed by SLIME_TYPE.
  std::vector<std::shared_ptr<const Material>> mSlimeMat;
  // The body while the select mode is on.
  std::shared_ptr<const Material> mSlimeSelectModeMat;
  // The move marker: normal, over a full target, and over one that accepts the slime.
  std::array<std::shared_ptr<const Material>, 3> mSlimeSelectMat;

  explicit DataManager(const BalanceTables& tables = ShippedBalanceTables()) : BalanceTables(tables) {}

  template <class Array>
  Array& ShuffleArray(Array& array) const {
    return SlimeUtility::ShuffleArray(array);
  }

 protected:
  void Awake() override;
};

}  // namespace pluvenna
