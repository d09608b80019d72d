// Everything that a designer tunes, as read from assets/balance/. The game and its server read the same
// files.
#pragma once

#include <filesystem>
#include <vector>

#include "data/island_balance.h"
#include "data/reward_balance.h"
#include "data/table_sizes.h"

namespace pluvenna {

struct BalanceTables {
  GlobalBlanceData mGlobalBlanceData;

  // The factors of the level formula. `levelup` has one entry for each band of levels.
  std::vector<SlimeLevelData> levelup;
  SlimeTenLevelData levelup100;
  SlimeThousandLevelData levelup1000;

  // In each of these lists an entry's `index` repeats its position.
  std::vector<SlimeBalanceData> mSlimeData;
  std::vector<BackgroundData> mBackgroundData;
  std::vector<RidesData> mRidesData;
  std::vector<SkillBalanceData> mSkillBalanceData;
  std::vector<UpgradeBlanceData> mUpgradeBlanceData;
  std::vector<ArchBalanceData> mArchBalanceData;
  std::vector<ArchBalanceData> mArchDayBalanceData;

  ArchBalanceData mArchDayFinishData;
  StoreBalanceData mStoreBalanceData;
  PackageBalanceData mPackageBalanceData;
  AttendanceBalanceData mAttendanceBalanceData;
  CollectionBalanceData mCollectionBalanceData;
  PaperBalanceData mPaperBalanceData;
  PostBalanceData mPostBalanceData;
  ServiceCenterData mServiceCenterData;

  // The level formula: `value` times the factors of `level`, which is not negative.
  Cost ValueAtLevel(const Cost& value, int level) const;
};

// Reads the files in `folder` and checks what the rules expect of them, so that no rule has to.
// Throws a UserError that names the file and the field at fault.
BalanceTables LoadBalanceTables(const std::filesystem::path& folder);

// The tables among the program's assets, loaded on the first call.
const BalanceTables& ShippedBalanceTables();

}  // namespace pluvenna
