#include "core/game_manager.h"
#include "data/table_sizes.h"

namespace pluvenna {
namespace {

// A level that the island does not have opens no land at all.
AreaMask OpenLands(int backgroundLevel) {
  if (backgroundLevel >= kBackgroundCount) return 0;
  AreaMask mask = 0;
  for (int level = 0; level <= backgroundLevel; ++level) mask |= NAV_LAYER::Lands({level});
  return mask;
}

}  // namespace

int GameManager::GetNavLayer(NAV_LAYER_TYPE type) const {
  AreaMask mask = defaultLayer | AreaBit(NAV_LAYER::Jump) | OpenLands(mUserInfoData.backgroundlevel);
  if (type == NAV_LAYER_TYPE::BUILDING_IN) mask |= mBuildingNavLayer;
  return static_cast<int>(mask);
}

int GameManager::GetAnimalNavLayer() const {
  const AreaMask lands = animalBgLayer & OpenLands(mUserInfoData.backgroundlevel);
  return static_cast<int>(AreaBit(NAV_LAYER::Walkable) | lands);
}

}  // namespace pluvenna
