// The designer's tables for what lives and stands on the island: slimes, backgrounds, rides, skills and
// upgrades. They are read-only during play. Pictures are given by the names of their sprites.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/json_record.h"
#include "data/priced.h"

namespace pluvenna {

struct GlobalBlanceData {
  // An idle slime walks off when a draw from 0 to 100 is at most this.
  int randomIdle = 0;
  // What one tap adds to a heart gauge, which is full at 100.
  int heartPlusValue = 0;
  // Seconds from one payout to the next heart bubble.
  float heartTimer = 0;
  // Seconds that a slime rests between errands.
  float actionTimer = 0;
  int slimeLevelMax = 0;
  // An absence is rewarded when it is longer than the first, and counts for at most the second, in seconds.
  int awayShowTime = 0;
  int awayMaxTime = 0;
  // What watching the ad multiplies the away reward by.
  int awayAdsReward = 0;
  // The cash of the pre-registration reward.
  int preReward = 0;

  JSON_RECORD("GlobalBlanceData", randomIdle, heartPlusValue, heartTimer, actionTimer, slimeLevelMax,
              awayShowTime, awayMaxTime, awayAdsReward, preReward)
};

enum class CONDITION_TYPE { NONE, BACKGROUND_LEVEL, SLIME_LEVEL, STUFF_LEVEL, STUFF_COUNT };

// One condition for unlocking something.
struct ConditionData {
  CONDITION_TYPE type = CONDITION_TYPE::BACKGROUND_LEVEL;
  // The background to reach, or the slime kind to own.
  int index = 0;
  // The level that the kind must have.
  double count = 0;

  JSON_RECORD("ConditionData", type, index, count)
};

enum class COLLECTION_TYPE { ACTIVITY, RIDES };

// Where the picture of one photo-book slot is taken.
struct CollectionInfoData {
  COLLECTION_TYPE type = COLLECTION_TYPE::ACTIVITY;
  // For an activity: its background, and the number of the animation.
  int backgroundIndex = 0;
  int activityIndex = 0;
  int ridesIndex = 0;

  JSON_RECORD("CollectionInfoData", type, backgroundIndex, activityIndex, ridesIndex)
};

// One look of the slime template, as a design tool lists it.
struct SkinVariant {
  std::string name;
  std::string icon;
};

// One kind of slime. `goodsCount` is its price, and the base of its level prices and rewards.
struct SlimeBalanceData : Priced {
  std::string sprite;
  int index = 0;
  std::string koName, enName;
  GOODS_TYPE goods = GOODS_TYPE::HEART;
  std::vector<ConditionData> condition{1};
  std::vector<CollectionInfoData> collectionData;

  // For design tools: the record's own name and picture, the template's variants, and a list to pick from.
  std::string name;
  std::string Icon;
  std::vector<SkinVariant> slime;
  int slimeType = 0;
  std::vector<std::pair<std::string, int>> SlimeSetting;

  SlimeBalanceData();

  // Lists the template's variants.
  void SlimeCtrlChange();
  // Lists them, and takes the pictures and both names from this kind's variant.
  void SlimeCtrlChn();
  // Takes the tool's picture from this kind's variant, and only those names that are still empty.
  void SlimeInfoChange();

  JSON_RECORD("SlimeBalanceData", index, koName, enName, sprite, goodsCount, condition, collectionData)
};

// The last level of each band of factors. One more band takes all the levels beyond.
inline constexpr std::array kLevelBandEnds{100, 200, 400, 500};

// The factors for the tens and the ones of the levels in one band.
struct SlimeLevelData {
  std::vector<slimeLevel> ten;
  std::vector<slimeLevel> one;

  JSON_RECORD("SlimeLevelData", ten, one)
};

// The factors for the hundreds of the levels below 1000.
struct SlimeTenLevelData {
  std::vector<slimeLevel> ten;

  JSON_RECORD("SlimeTenLevelData", ten)
};

// From level 1000 on: the factor at 1000, and those for each further thousand and each hundred.
struct SlimeThousandLevelData {
  slimeLevel defaultData;
  slimeLevel thousandData;
  slimeLevel hundraedData;

  JSON_RECORD("SlimeThousandLevelData", defaultData, thousandData, hundraedData)
};

// One piece of the island. `goodsCount` is the price of opening it.
struct BackgroundData : Priced {
  std::string Icon;
  int index = 0;
  std::string koName, enName;
  std::string koDesc, enDesc;
  GOODS_TYPE goods = GOODS_TYPE::HEART;

  BackgroundData() : Priced(Refresh::AfterLoading) {}

  JSON_RECORD("BackgroundData", index, koName, enName, koDesc, enDesc, Icon, goodsCount)
};

// One ride. `goods` says whether it costs `goodsCount` hearts or `cashCount` cash.
struct RidesData : Priced {
  std::string Icon;
  int index = 0;
  std::string koName, enName;
  // Format texts of the ride's row and of its purchase window, both filled with `value`.
  std::string desc, colorDesc;
  int value = 0;
  // Seats. The ride starts when all are taken.
  int useSlimeCount = 0;
  std::array<int, 10> slimeCountArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  GOODS_TYPE goods = GOODS_TYPE::HEART;
  int cashCount = 0;
  std::vector<ConditionData> condition{1};

  RidesData() : Priced(Refresh::AfterLoading) {}

  // The cash that building it takes: 0 when it is paid in hearts.
  int CashPrice() const { return goods == GOODS_TYPE::CASH ? cashCount : 0; }

  JSON_RECORD("RidesData", index, koName, enName, Icon, desc, colorDesc, value, useSlimeCount, goods,
              cashCount, goodsCount, condition)
};

// One level of a skill.
struct SkillInfoData {
  // Below 1 when the level is bought with the skill's heart price.
  int cashCount = 0;
  // What each tick multiplies the sum of all slimes' rewards by.
  int value = 0;

  int CashPrice() const { return cashCount > 0 ? cashCount : 0; }

  JSON_RECORD("SkillInfoData", cashCount, value)
};

// One skill. `goodsCount` is the price of every level that has no cash price.
struct SkillBalanceData : Priced {
  std::string Icon;
  int index = 0;
  std::string koName, enName;
  std::vector<ConditionData> condition{1};
  // Format texts of the skill's row and of its level-up window, both filled with a level's `value`.
  std::string desc, colorDesc;
  // Seconds.
  float coolTime = 0;
  float skillTime = 0;
  GOODS_TYPE goods = GOODS_TYPE::HEART;
  int cashCount = 0;
  // At level L, entry L - 1 is in force and entry L is the next to buy.
  std::vector<SkillInfoData> skill;

  SkillBalanceData() : Priced(Refresh::AfterApplying) {}

  // For design tools: replaces the levels by a generated ladder of fifty.
  void SlimeCtrlChn();

  JSON_RECORD("SkillBalanceData", index, koName, enName, Icon, desc, colorDesc, coolTime, skillTime,
              goodsCount, condition, skill)
};

// An upgrade is either a rewarded ad or something to level up.
enum class UPGRADE_TYPE { ADS, LEVEL_UP };

struct Upgrade {
  UPGRADE_TYPE type = UPGRADE_TYPE::ADS;
};

// One level of an upgrade. `goods` says whether it costs `goodsCount` hearts or `cashCount` cash.
struct UpgradeInfoData : Priced {
  GOODS_TYPE goods = GOODS_TYPE::HEART;
  int cashCount = 0;
  // Seconds from one ad to the next.
  float coolTime = 0;
  // The heart ad's multiplier, or the percentage by which skill cooldowns shrink.
  int value = 0;

  UpgradeInfoData() : Priced(Refresh::AfterApplying) {}

  int CashPrice() const { return goods == GOODS_TYPE::CASH ? cashCount : 0; }

  JSON_RECORD("UpgradeInfoData", goods, cashCount, goodsCount, coolTime, value)
};

struct UpgradeBlanceData {
  std::string Icon;
  int index = 0;
  std::string koName, enName;
  UPGRADE_TYPE upgrade = UPGRADE_TYPE::ADS;
  std::vector<ConditionData> condition{1};
  std::string desc, colorDesc;
  // Indexed like a skill's levels. An ad has only entry 0.
  std::vector<UpgradeInfoData> skill;

  JSON_RECORD("UpgradeBlanceData", index, koName, enName, Icon, upgrade, desc, colorDesc, condition, skill)
};

}  // namespace pluvenna
