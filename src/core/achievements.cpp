/*
 * Counts the day's events, works out the targets of the lasting achievements, and lights a badge
 * when something can be claimed. A daily mission keeps a list of time stamps, so its count starts
 * over when old stamps are dropped. A lasting achievement compares a total in the saved records
 * with the target of its next unclaimed level. What has been claimed is read from the account in
 * SecurityManager, and nothing here pays a reward.
 */
#include <array>

#include "core/game_manager.h"
#include "holders/data_manager.h"
#include "platform/platform.h"
#include "services/security_manager.h"
#include "shell/badge_manager.h"

namespace pluvenna {
namespace {

// No daily mission asks for more, so a day's list stops growing here.
constexpr std::size_t kMostDailyEvents = 100;

constexpr int kLevelsPerSlimeKind = 10;
constexpr int kSlimeLevelStep = 100;
constexpr int kTotalLevelStep = 500;
constexpr int kAdsStep = 20;
constexpr int kSkillStep = 20;
constexpr std::array kFirstErrandTargets{5, 10, 20, 40, 60, 100};
constexpr int kErrandStep = 100;
constexpr int kHeartMantissa = 100;
constexpr int kHeartGroupStep = 2;

}  // namespace

void GameManager::AcheiveDayPlus(int index, int repeat) {
  const SecurityManager& security = *SecurityManager::Instance;
  // The same time stamps the new events and decides which day is today: the server's while online,
  // the device's otherwise.
  const DateTime now = Online() ? security.mGameInfoData.serverTime : Platform::Instance->clock.Now();
  std::vector<DateTime>& events = mUserInfoData.achieveDay.at(index);
  // A stamp of the device's clock comes back from a save as UTC.
  std::erase_if(events, [today = now.Date()](DateTime stamp) { return stamp.ToLocalTime() < today; });
  // The length is tested once, before the whole batch goes in, so 99 stamps and a repeat of 5 make
  // 104.
  if (events.size() < kMostDailyEvents) events.insert(events.end(), repeat, now);

  const AchieveData* mission = security.mSecurityData.achieveDay.Find(KeyOf(index));
  // A mission without a record counts as unclaimed. After the claim, further events are still
  // stamped but no longer light the badge.
  const bool claimed = mission && mission->success;
  if (!claimed && std::ssize(events) >= DataManager::Instance->mArchDayBalanceData[index].maxLevel) {
    BadgeManager::Instance->BadgeOn(BADGE_KEY::ARCH_DAY);
  }
}

int GameManager::GetArchDayIndex(ARCH_TYPE type) {
  switch (type) {
    case ARCH_TYPE::SKILL_COUNT: return 1;
    case ARCH_TYPE::ADS_COUNT: return 2;
    case ARCH_TYPE::SLIME_ACTION: return 3;
    case ARCH_TYPE::SLIME_RIDES: return 4;
    // Not an error value: passed on to AcheiveDayPlus, it would count the event under index 0.
    default: return 0;
  }
}

int GameManager::GetArchSlimeLevelIndex(int level) { return level / kLevelsPerSlimeKind; }
int GameManager::GetArchSlimeLevelValue(int level) { return kSlimeLevelStep * (level + 1); }
int GameManager::GetArchSlimeTotalLevelValue(int level) { return kTotalLevelStep * (level + 1); }
// Levels count from 0, hence the 1 added here and in the other targets: level 0 asks for 20 ads,
// level 1 for 40.
int GameManager::GetArchAdsCount(int level) { return kAdsStep * (level + 1); }
int GameManager::GetArchSkillCount(int level) { return kSkillStep * (level + 1); }
// The mantissa stays the same and the unit group climbs: group 2 at level 0, group 4 at level 1.
Cost GameManager::GetArchHeartCount(int level) { return Cost(kHeartMantissa, kHeartGroupStep * (level + 1)); }

int GameManager::GetSlimeActionTargetCount(int level) {
  const int lastListed = std::ssize(kFirstErrandTargets) - 1;
  if (level <= lastListed) return kFirstErrandTargets.at(level);
  // Past the list the targets rise evenly: level 5 is the last listed, with 100, so level 6 asks
  // for 200 and level 7 for 300.
  return kFirstErrandTargets.back() + kErrandStep * (level - lastListed);
}

int GameManager::GetSlimeTotalLevel() const {
  int total = 0;
  for (const auto& [key, slime] : mSlime.data) total += slime.level;
  return total;
}

bool GameManager::IsArchTargetMet(ARCH_TYPE type, int level) const {
  using enum ARCH_TYPE;
  const UserInfoData& user = mUserInfoData;
  switch (type) {
    case SLIME_OPEN: return mSlime.data.contains(KeyOf(level));
    case SLIME_LEVEL: {
      // Level 12 looks at slime 1 and asks for level 1300. A slime that is not owned has no
      // record, which counts as not met.
      const SlimeData* slime = mSlime.data.Find(KeyOf(GetArchSlimeLevelIndex(level)));
      return slime && slime->level >= GetArchSlimeLevelValue(level);
    }
    case SLIME_TOTAL_LEVEL: return GetSlimeTotalLevel() >= GetArchSlimeTotalLevelValue(level);
    case BG_OPEN: return user.backgroundlevel >= level;
    case SLIME_ACTION: return user.slimeActionCount >= GetSlimeActionTargetCount(level);
    case SLIME_RIDES: return user.slimeRidesCount >= GetSlimeActionTargetCount(level);
    case ADS_COUNT: return user.adsCount >= GetArchAdsCount(level);
    case SKILL_COUNT: return user.skillCount >= GetArchSkillCount(level);
    case HEART_COUNT: return user.heart >= GetArchHeartCount(level);
  }
  // A type without a case above ends here, as not met.
  return false;
}

void GameManager::CheckAchievements() const {
  const Table<int>& claimedLevels = SecurityManager::Instance->mSecurityData.achieve;
  for (const ArchBalanceData& row : DataManager::Instance->mArchBalanceData) {
    const int* claimed = claimedLevels.Find(KeyOf(row.index));
    // The number of claimed levels is also the index of the next one: after 3 claims, level 3 is
    // tested, which is the fourth.
    const int level = claimed ? *claimed : 0;
    if (level < row.maxLevel && IsArchTargetMet(row.type, level)) {
      // One claimable achievement is enough for the shared badge, so the search stops. When none
      // is found, the badge is left as it was.
      return BadgeManager::Instance->BadgeOn(BADGE_KEY::ARCH_ACHIEVE);
    }
  }
}

}  // namespace pluvenna
