/*
 * Fills the activity table with one entry per spot of each background level, all at 50 hearts,
 * then sets initialized.
 */
#include "holders/data_manager.h"

namespace pluvenna {
namespace {

constexpr int kUseHeartCount = 50;

}  // namespace

void DataManager::Awake() {
  BecomeInstance();
  for (int level = 0; level < kBackgroundCount; ++level) {
    for (int spot = 0; spot < kActivitySpotCounts[level]; ++spot) {
      mAdminActivityData[level].push_back({level, spot, kUseHeartCount});
    }
  }
  initialized = true;
}

}  // namespace pluvenna
