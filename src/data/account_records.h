// The player's account: this device's sign-in record, and the state that the game server keeps.
// SecurityManager owns one of each for the life of the application.
#pragma once

#include <array>
#include <string>

#include "base/date_time.h"
#include "base/json_record.h"
#include "base/nullable.h"
#include "base/table.h"
#include "data/constants.h"
#include "data/table_sizes.h"

namespace pluvenna {

// The date that an account holds for something that has not happened yet: 1 January 2000.
DateTime NeverDate();

// One text in the four interface languages.
struct LanguageData {
  NullableText korea;
  NullableText english;
  NullableText japan;
  NullableText china;

  JSON_RECORD("LanguageData", korea, english, japan, china)
};

// The sign-in record of this device.
struct GameInfoData {
  static constexpr const char* kStoredKey = DATA::GAME_INFO;

  // The last exchange with the server succeeded. The game takes false as being offline.
  bool serverCheck = false;
  // The time of the last cloud save, as the server words it.
  NullableText saveTime;
  NullableText memberIdx;
  NullableText memberId;
  NullableText guestId;
  NullableText nickname;
  int postCount = 0;
  // Seconds of absence that the island has not rewarded yet.
  int awayTime = 0;
  // The text of the last SecurityData received.
  NullableText securityData;
  // Keyed by the Korean text.
  Nullable<Table<LanguageData>> languageData;
  bool guest = false;
  // Set by every reply, and advanced by the island's main loop in between.
  DateTime serverTime;
  // The number of the last request sent that changes what the server keeps (kRequestNumberField): stored
  // before the request leaves, so that numbers go on rising across launches. 0 before the first.
  std::int64_t requestNumber = 0;

  JSON_RECORD("GameInfoData", serverCheck, saveTime, memberIdx, memberId, guestId, nickname, postCount,
              awayTime, securityData, languageData, guest, serverTime, requestNumber)
};

// One picture slot of the photo book.
struct CollectionData {
  int index = 0;
  // The picture has been taken and registered.
  bool success = false;
  DateTime createTime;
  NullableText fileName;

  CollectionData() = default;

  // The slot as it stands before its picture is taken.
  explicit CollectionData(int initIndex) : index(initIndex), createTime(NeverDate()), fileName("") {}

  JSON_RECORD("CollectionData", index, success, createTime, fileName)
};

// The state of one daily mission.
struct AchieveData {
  int value = 0;
  // Today's reward has been claimed.
  bool success = false;

  JSON_RECORD("AchieveData", value, success)
};

struct PackageBuyData {
  int index = 0;
  bool buy = false;
  // For a subscription, the time at which it ends.
  DateTime buyTime;

  JSON_RECORD("PackageBuyData", index, buy, buyTime)
};

// What the server keeps of an account. Every successful reply replaces it whole.
struct SecurityData {
  NullableText version = "0.0.54";
  NullableText memberIdx = "";
  NullableText memberId = "";
  NullableText nickname = "";
  NullableText os = "A";
  int cash = 100;
  // Days claimed of the current round of attendance.
  int attendanceIndex = 0;
  // Photo-book tiers claimed.
  int collectionLevel = 0;
  // 0 means not learned.
  std::array<int, kSkillCount> skillLevel{};
  std::array<int, kUpgradeCount> upgradeLevel{};
  std::array<bool, kRideCount> buildComplete{};
  // The reward for finishing all of today's missions has been claimed.
  bool achieveDaySuccess = false;
  // The start of the day that `achieveDay` describes.
  DateTime achieveDayTime = NeverDate();
  DateTime attendanceTime = NeverDate();
  Table<PackageBuyData> packageBuy;
  // Levels claimed of each achievement.
  Table<int> achieve;
  Table<AchieveData> achieveDay;
  // By slime key, then by slot. A kind without pictures may be missing.
  Table<Table<CollectionData>> collection;

  SecurityData();

  JSON_RECORD("SecurityData", version, memberIdx, memberId, nickname, os, cash, attendanceIndex,
              collectionLevel, skillLevel, upgradeLevel, buildComplete, achieveDaySuccess, achieveDayTime,
              attendanceTime, packageBuy, achieve, achieveDay, collection)
};

// The photo-book slots of a kind of which no picture has been taken.
Table<CollectionData> EmptyPhotoSlots();

}  // namespace pluvenna
