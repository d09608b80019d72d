/*
 * Checks the balance tables before the game relies on them: fixed row counts, ranges, product ids
 * and references between tables. Each public function takes the whole BalanceTables and covers one
 * group of them, while the helpers above check single rows and name the field concerned. Earlier
 * checks prepare for later ones: a row's index is compared with its position before it serves as a
 * subscript, and an index is bounded before it selects from an array. CheckGlobal should run
 * before CheckLevels, whose loop runs up to the level cap that CheckGlobal bounds.
 */
#include "data/balance_checks.h"

#include <algorithm>

#include "data/activity_spots.h"
#include "data/balance_tables.h"
#include "data/field_check.h"

namespace pluvenna {
namespace {

constexpr std::size_t kFactorsPerDigit = 10;
// Also bounds the loop in CheckLevels, which computes a value for every level up to the cap and
// one more.
constexpr int kHighestLevelCap = 100'000;

// What the panels and windows have room for.
constexpr std::size_t kMaxPackageRewards = 3;
// 3599 seconds, the longest time that minutes and seconds show as 59:59.
constexpr float kLongestCooldown = 59 * 60 + 59;

constexpr int kMaxSeats = 2;
constexpr float kShortestSkill = 10;

// A daily mission stops counting here.
constexpr int kMaxDailyCount = 100;

// The island counts each kind of daily event under a fixed position.
constexpr std::array kDailyTypes{ARCH_TYPE::SLIME_LEVEL, ARCH_TYPE::SKILL_COUNT, ARCH_TYPE::ADS_COUNT,
                                 ARCH_TYPE::SLIME_ACTION, ARCH_TYPE::SLIME_RIDES};

// One advertisement row followed by six payments, cash_001 to cash_006.
constexpr std::size_t kStoreRowCount = 7;
// The paper airplane arrives with the twelfth tier.
constexpr std::size_t kLeastPhotoTiers = 12;
constexpr std::size_t kLeastMailKinds = 2;
constexpr std::size_t kSupportTopicCount = 3;

void RequireText(std::string_view field, const std::string& text) {
  Require(!text.empty(), field, "must not be empty");
}

void RequireAmount(std::string_view field, const Cost& amount) {
  RequirePositive(field, amount.value.ToDouble());
}

// The kind of goods decides which price counts. The other field is not looked at and may stay
// zero.
void RequirePrice(const auto& priced) {
  priced.goods == GOODS_TYPE::CASH ? RequirePositive("cashCount", priced.cashCount)
                                   : RequireAmount("goodsCount", priced.goodsCount);
}

// A table of named entries, each of which repeats its position.
template <class List, class Check>
void CheckNumbered(std::string_view field, const List& list, std::size_t count, Check check) {
  // Once this and the position test have passed, `index` can stand in for the position, and the
  // row checks use it so. Rows numbered 0, 2, 1 are refused at position 1.
  RequireCount(field, list.size(), count);
  CheckEach(field, list, [&](const auto& entry, int position) {
    Require(entry.index == position, "index", "must repeat the entry's position");
    RequireText("koName", entry.koName);
    check(entry);
  });
}

template <class List>
void RequireRisingValues(std::string_view field, const List& list) {
  // Starting from 0 makes the first value positive as well. Equal neighbours are refused: in 10,
  // 20, 20 the third must be above 20. An empty list passes, so callers that need entries ask for
  // them separately.
  int previous = 0;
  CheckEach(field, list, [&](const auto& entry, int) {
    Require(entry.value > previous, "value", fmt::format("must be above {}", previous));
    previous = entry.value;
  });
}

// Slime conditions must name an existing kind and a level within the cap, or they could never be
// met. For backgrounds only the index is checked, and other types pass as they are.
void CheckConditions(const std::vector<ConditionData>& conditions, const BalanceTables& tables) {
  Require(!conditions.empty() && conditions.size() <= kMaxConditions, "condition",
          fmt::format("must have from 1 to {} entries", kMaxConditions));
  CheckEach("condition", conditions, [&](const ConditionData& condition, int) {
    if (condition.type == CONDITION_TYPE::BACKGROUND_LEVEL) {
      RequireIndex("index", condition.index, kBackgroundCount);
    }
    if (condition.type != CONDITION_TYPE::SLIME_LEVEL) return;
    RequireIndex("index", condition.index, kSlimeKindCount);
    RequireRange("count", condition.count, 1, tables.mGlobalBlanceData.slimeLevelMax);
  });
}

void CheckFactors(std::string_view field, const std::vector<slimeLevel>& factors) {
  RequireCount(field, factors.size(), kFactorsPerDigit);
  CheckEach(field, factors,
            [](const slimeLevel& factor, int) { RequireAmount("factor", factor.rewardCount); });
}

// The table whose factor is the one that changes on reaching `level`.
const char* TableChangedAt(int level) {
  if (level % 100 != 0) return "levelup";
  // Level 250 points to levelup, 300 to levelup100, and every full hundred from 1000 on, such as
  // 1100, to levelup1000.
  return level < 1000 ? "levelup100" : "levelup1000";
}

void CheckPhotoSlot(const CollectionInfoData& slot, int) {
  if (slot.type == COLLECTION_TYPE::RIDES) return RequireIndex("ridesIndex", slot.ridesIndex, kRideCount);
  RequireIndex("backgroundIndex", slot.backgroundIndex, kBackgroundCount);
  // The limit depends on the background, so that index is bounded first. Background 1 has one
  // animation and allows only 0; background 7 has three and allows 0 to 2.
  RequireIndex("activityIndex", slot.activityIndex, kActivityAnimationCounts[slot.backgroundIndex]);
}

void CheckSlime(const SlimeBalanceData& kind, const BalanceTables& tables) {
  RequireAmount("goodsCount", kind.goodsCount);
  CheckConditions(kind.condition, tables);
  // Otherwise kinds could wait for one another for ever.
  for (const ConditionData& condition : kind.condition) {
    // Kind 3 may wait for kinds 0 to 2 but not for itself, and kind 0 can have no slime condition
    // at all.
    Require(condition.type != CONDITION_TYPE::SLIME_LEVEL || condition.index < kind.index, "condition",
            "may only ask for earlier kinds");
  }
  RequireCount("collectionData", kind.collectionData.size(), kPhotoSlotCount);
  CheckEach("collectionData", kind.collectionData, CheckPhotoSlot);
}

void CheckRide(const RidesData& ride, const BalanceTables& tables) {
  RequirePrice(ride);
  RequireRange("useSlimeCount", ride.useSlimeCount, 1, kMaxSeats);
  CheckConditions(ride.condition, tables);
  // One matching condition is enough, and a later background counts too: ride 4 passes with
  // background 4 or 6, but not with background 3 alone.
  const bool waitsForItsGround = std::any_of(
      ride.condition.begin(), ride.condition.end(),
      [&](const auto& c) { return c.type == CONDITION_TYPE::BACKGROUND_LEVEL && c.index >= ride.index; });
  Require(waitsForItsGround, "condition", "must ask for the background that the ride stands on");
}

void CheckSkill(const SkillBalanceData& skill, const BalanceTables& tables) {
  RequireAmount("goodsCount", skill.goodsCount);
  RequireRange("coolTime", skill.coolTime, 1, kLongestCooldown);
  RequireRange("skillTime", skill.skillTime, kShortestSkill, kLongestCooldown);
  CheckConditions(skill.condition, tables);
  RequireAtLeast("skill", skill.skill.size(), 1);
  RequireRisingValues("skill", skill.skill);
}

void CheckUpgrade(const UpgradeBlanceData& upgrade, const BalanceTables& tables) {
  const bool levelled = upgrade.index == kCooldownUpgrade;
  // Comparing the two truths covers both directions: the kCooldownUpgrade row must be LEVEL_UP,
  // and every other row must be ADS.
  Require(levelled == (upgrade.upgrade == UPGRADE_TYPE::LEVEL_UP), "upgrade",
          levelled ? "must be LEVEL_UP" : "must be ADS");
  CheckConditions(upgrade.condition, tables);
  RequireAtLeast("skill", upgrade.skill.size(), 1);
  RequireRisingValues("skill", upgrade.skill);
  CheckEach("skill", upgrade.skill, [&](const UpgradeInfoData& level, int) {
    // Levels of an ADS upgrade need a valid cooldown and no price; levels of the other one need a
    // price and a value from 1 to 99.
    if (!levelled) return RequireRange("coolTime", level.coolTime, 1, kLongestCooldown);
    RequirePrice(level);
    RequireRange("value", level.value, 1, 99);
  });
}

void CheckAchievementReward(const ArchBalanceData& achievement) {
  RequireAtLeast("data", achievement.data.size(), 1);
  RequirePositive("data.0.reward", achievement.Reward());
}

// Level L of some achievements looks at a slime kind or a background, which has to exist.
int MostLevelsOf(ARCH_TYPE type) {
  // By default an achievement may have ten levels for each slime kind.
  constexpr int kLevelsPerKind = 10;
  switch (type) {
    case ARCH_TYPE::SLIME_OPEN: return kSlimeKindCount;
    case ARCH_TYPE::BG_OPEN: return kBackgroundCount;
    default: return kSlimeKindCount * kLevelsPerKind;
  }
}

// Purchases are routed by these ids.
void RequireProductId(const std::string& id, std::string_view family, int number) {
  // The number is padded to three digits, so family "cash" with number 2 expects exactly
  // "cash_002".
  const std::string expected = fmt::format("{}_{:03}", family, number);
  Require(id == expected, "id", "must be " + expected);
}

void CheckStoreRow(const StoreInfoData& row, int position) {
  RequirePositive("value", row.value);
  // Position 0 is the advertisement, which needs a cooldown but no id or price. Payments start at
  // position 1, so their position is already their product number.
  if (position == 0) {
    Require(row.type == STORE_TYPE::ADS, "type", "must be ADS");
    RequireRange("cooltime", row.cooltime, 1, kLongestCooldown);
  } else {
    Require(row.type == STORE_TYPE::PAYMENT, "type", "must be PAYMENT");
    RequireProductId(row.id, "cash", position);
    RequirePositive("money", row.money);
  }
}

void CheckPackage(const PackageInfoData& package, int position) {
  // Packages have no advertisement row in front, hence the + 1: position 0 is pack_001.
  RequireProductId(package.id, "pack", position + 1);
  RequirePositive("koMoney", package.koMoney);
  Require(package.reward.size() <= kMaxPackageRewards, "reward",
          "has more entries than a description can show");
  CheckEach("reward", package.reward,
            [](const StoreRewardData& reward, int) { RequirePositive("value", reward.value); });
}

}  // namespace

void CheckGlobal(const BalanceTables& tables) {
  const GlobalBlanceData& global = tables.mGlobalBlanceData;
  RequireRange("global.randomIdle", global.randomIdle, 0, 100);
  RequireRange("global.heartPlusValue", global.heartPlusValue, 1, 100);
  RequirePositive("global.heartTimer", global.heartTimer);
  RequirePositive("global.actionTimer", global.actionTimer);
  RequireRange("global.slimeLevelMax", global.slimeLevelMax, 1, kHighestLevelCap);
  // This also covers awayMaxTime, which has no check of its own: if it were negative, no
  // awayShowTime would fit the range.
  RequireRange("global.awayShowTime", global.awayShowTime, 0, global.awayMaxTime);
  RequirePositive("global.awayAdsReward", global.awayAdsReward);
  RequirePositive("global.preReward", global.preReward);
}

void CheckLevels(const BalanceTables& tables) {
  // The band ends are the borders between bands, so there is one band more than there are ends.
  RequireCount("levelup", tables.levelup.size(), kLevelBandEnds.size() + 1);
  CheckEach("levelup", tables.levelup, [](const SlimeLevelData& band, int) {
    CheckFactors("ten", band.ten);
    CheckFactors("one", band.one);
  });
  CheckFactors("levelup100.ten", tables.levelup100.ten);
  RequireAmount("levelup1000.defaultData", tables.levelup1000.defaultData.rewardCount);
  RequireAmount("levelup1000.thousandData", tables.levelup1000.thousandData.rewardCount);
  RequireAmount("levelup1000.hundraedData", tables.levelup1000.hundraedData.rewardCount);

  // The slime panel also shows what the level after the last would add.
  Cost previous;
  // With a cap of 100 this runs from level 1 to 101. Each value must be strictly greater than the
  // one before, and a failure is reported under the table whose factor changed at that level.
  for (int level = 1; level <= tables.mGlobalBlanceData.slimeLevelMax + 1; ++level) {
    const Cost value = tables.ValueAtLevel(CharEnum::OneCost, level);
    if (value <= previous) {
      Reject(TableChangedAt(level),
             fmt::format("level {} must be worth more than level {}", level, level - 1));
    }
    previous = value;
  }
}

void CheckSlimes(const BalanceTables& tables) {
  CheckNumbered("slimes", tables.mSlimeData, kSlimeKindCount,
                [&](const auto& kind) { CheckSlime(kind, tables); });
}

void CheckIsland(const BalanceTables& tables) {
  CheckNumbered("backgrounds", tables.mBackgroundData, kBackgroundCount,
                [](const BackgroundData& background) {
                  // The first background is exempt, so its price may be zero.
                  if (background.index > 0) RequireAmount("goodsCount", background.goodsCount);
                });
  CheckNumbered("rides", tables.mRidesData, kRideCount, [&](const auto& ride) { CheckRide(ride, tables); });
}

void CheckSkills(const BalanceTables& tables) {
  CheckNumbered("skills", tables.mSkillBalanceData, kSkillCount,
                [&](const auto& skill) { CheckSkill(skill, tables); });
  CheckNumbered("upgrades", tables.mUpgradeBlanceData, kUpgradeCount,
                [&](const auto& upgrade) { CheckUpgrade(upgrade, tables); });
}

void CheckAchievements(const BalanceTables& tables) {
  CheckNumbered("achievements", tables.mArchBalanceData, kAchievementCount, [](const ArchBalanceData& row) {
    RequireRange("maxLevel", row.maxLevel, 1, MostLevelsOf(row.type));
    CheckAchievementReward(row);
  });
  CheckNumbered(
      "dailyMissions", tables.mArchDayBalanceData, kDailyMissionCount, [](const ArchBalanceData& row) {
        // The subscript is in range because CheckNumbered has already matched index and position.
        // Position 1, for example, must be SKILL_COUNT.
        Require(row.type == kDailyTypes[row.index], "type", "is not what is counted at this position");
        RequireRange("maxLevel", row.maxLevel, 1, kMaxDailyCount);
        CheckAchievementReward(row);
      });
  CheckWithin("dailyCompletion", [&] { CheckAchievementReward(tables.mArchDayFinishData); });
}

void CheckStore(const BalanceTables& tables) {
  RequireCount("cash.data", tables.mStoreBalanceData.data.size(), kStoreRowCount);
  CheckEach("cash.data", tables.mStoreBalanceData.data, CheckStoreRow);
  RequireCount("packages.data", tables.mPackageBalanceData.data.size(), kPackageCount);
  CheckEach("packages.data", tables.mPackageBalanceData.data, CheckPackage);
}

void CheckRewards(const BalanceTables& tables) {
  const std::vector<AttendanceInfoData>& days = tables.mAttendanceBalanceData.data;
  RequireCount("attendance.data", days.size(), kAttendanceDayCount);
  CheckEach("attendance.data", days,
            [](const AttendanceInfoData& day, int) { RequirePositive("value", day.value); });

  const std::vector<CollectionListData>& tiers = tables.mCollectionBalanceData.data;
  // Unlike attendance and paper, which need an exact count, the photo book may have more tiers
  // than the minimum.
  RequireAtLeast("photoBook.data", tiers.size(), kLeastPhotoTiers);
  RequireRisingValues("photoBook.data", tiers);
  CheckEach("photoBook.data", tiers, [](const CollectionListData& tier, int) {
    // The upper limit is the number of all picture slots, so no tier asks for more pictures than
    // can be taken.
    RequireRange("value", tier.value, 1, kSlimeKindCount * kPhotoSlotCount);
    RequirePositive("rewardCount", tier.rewardCount);
  });

  RequireCount("paper.data", tables.mPaperBalanceData.data.size(), kPaperCount);
  CheckEach("paper.data", tables.mPaperBalanceData.data, [](const PaperInfoData& paper, int) {
    RequirePositive("timer", paper.timer);
    RequirePositive("value", paper.value);
  });
}

void CheckMail(const BalanceTables& tables) {
  // Both lists may be longer than the minimum. Mail rows are only counted, while every support
  // row, extra ones included, needs an address.
  RequireAtLeast("mail.data", tables.mPostBalanceData.data.size(), kLeastMailKinds);
  RequireAtLeast("support.data", tables.mServiceCenterData.data.size(), kSupportTopicCount);
  CheckEach("support.data", tables.mServiceCenterData.data, [](const EmailData& topic, int) {
    Require(topic.emailAddress.find('@') != std::string::npos, "emailAddress", "must be a mail address");
  });
}

}  // namespace pluvenna
