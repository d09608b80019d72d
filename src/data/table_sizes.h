// The sizes that the records, the balance tables and the island's content all agree on.
#pragma once

namespace pluvenna {

inline constexpr int kSlimeKindCount = 41;
inline constexpr int kBackgroundCount = 10;
inline constexpr int kRideCount = 9;
inline constexpr int kSkillCount = 3;
inline constexpr int kUpgradeCount = 3;
inline constexpr int kAchievementCount = 9;
inline constexpr int kDailyMissionCount = 5;
inline constexpr int kPackageCount = 3;
inline constexpr int kAttendanceDayCount = 5;
inline constexpr int kPhotoSlotCount = 4;
inline constexpr int kPaperCount = 2;

// The one upgrade that has levels. Its value is the percentage taken off every skill's cooldown.
inline constexpr int kCooldownUpgrade = 2;

// The unlock conditions that a row has room to show.
inline constexpr unsigned kMaxConditions = 2;

}  // namespace pluvenna
