// The designer's tables for what is claimed and bought: achievements, the store, attendance, the photo book,
// paper incomes, mail and support. They are read-only during play. Pictures are given by sprite name.
#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/json_record.h"
#include "data/priced.h"

namespace pluvenna {

// What an achievement counts.
enum class ARCH_TYPE {
  SLIME_OPEN,
  SLIME_LEVEL,
  SLIME_TOTAL_LEVEL,
  BG_OPEN,
  SLIME_ACTION,
  SLIME_RIDES,
  ADS_COUNT,
  SKILL_COUNT,
  HEART_COUNT,
};

struct ArchInfoData {
  int index = 0;
  int value = 0;
  // Cash.
  int reward = 0;

  JSON_RECORD("ArchInfoData", index, value, reward)
};

// A level entry that also holds an amount of hearts.
struct ArchHeartInfoData : ArchInfoData, Priced {
  ArchHeartInfoData() : Priced(Refresh::AfterApplying) {}

  JSON_RECORD("ArchHeartInfoData", index, value, reward, goodsCount)
};

// An achievement, a daily mission, or the reward for finishing all daily missions.
struct ArchBalanceData {
  std::string Icon;
  int index = 0;
  std::string koName, enName;
  ARCH_TYPE type = ARCH_TYPE::SLIME_OPEN;
  // An achievement's number of levels, or the count that a daily mission asks for.
  int maxLevel = 0;
  // Format texts, filled with the present target.
  std::string koDesc, enDesc;
  std::vector<ArchInfoData> data;

  // Every level pays the cash of the first entry.
  int Reward() const { return data.front().reward; }

  JSON_RECORD("ArchBalanceData", index, koName, enName, Icon, type, maxLevel, koDesc, enDesc, data)
};

enum class STORE_TYPE { ADS, PAYMENT, SUBSCRIBE, JUST_ONE };

// One row of the store's cash tab.
struct StoreInfoData {
  std::string Icon;
  STORE_TYPE type = STORE_TYPE::ADS;
  // Format texts: the title is filled with `fakeValue`, the sale label and the description with `value`.
  std::string koName, enName;
  std::string koDesc, enDesc;
  // The amount shown as the regular one, and the cash really given.
  int fakeValue = 0;
  int value = 0;
  // Seconds from one ad to the next.
  float cooltime = 0;
  std::string id;
  int money = 0;

  JSON_RECORD("StoreInfoData", type, id, Icon, koName, enName, koDesc, enDesc, fakeValue, value, cooltime,
              money)
};

struct StoreBalanceData {
  std::string Icon;
  int index = 0;
  std::string koName, enName;
  // Row 0 is the free-cash ad.
  std::vector<StoreInfoData> data;

  JSON_RECORD("StoreBalanceData", index, koName, enName, Icon, data)
};

enum class STOREREWARD_TYPE { HEART, CASH, CASH_DAY, ADS_DELETE };

struct StoreRewardData {
  STOREREWARD_TYPE type = STOREREWARD_TYPE::HEART;
  // Cash, or for hearts what the sum of all slimes' rewards is multiplied by.
  int value = 0;

  JSON_RECORD("StoreRewardData", type, value)
};

struct PackageInfoData {
  std::string bg, coverBg, Icon;
  int sizeX = 0;
  int sizeY = 0;
  STORE_TYPE type = STORE_TYPE::ADS;
  std::string id;
  std::string koName, enName;
  bool ribbon = false;
  std::string koRibbonTitle, enRibbonTitle;
  Color ribbonColor;
  // Format texts, filled with the texts of up to three rewards.
  std::string koDesc, enDesc;
  // The button shows the price, the name of its currency, and small print under both.
  std::string koMoneyValue, enMoneyValue;
  int koMoney = 0;
  int enMoney = 0;
  std::string koMoneyDesc, enMoneyDesc;
  Color moneyDescColor;
  std::vector<StoreRewardData> reward{1};

  JSON_RECORD("PackageInfoData", type, id, koName, enName, bg, coverBg, Icon, sizeX, sizeY, ribbon,
              koRibbonTitle, enRibbonTitle, ribbonColor, koDesc, enDesc, koMoneyValue, enMoneyValue, koMoney,
              enMoney, koMoneyDesc, enMoneyDesc, moneyDescColor, reward)
};

struct PackageBalanceData {
  std::string Icon;
  int index = 0;
  std::string koName, enName;
  // A package's position is its key in SecurityData::packageBuy.
  std::vector<PackageInfoData> data;

  JSON_RECORD("PackageBalanceData", index, koName, enName, Icon, data)
};

struct AttendanceInfoData {
  std::string Icon;
  std::string koName, enName;
  Color bgColor, glowColor;
  std::string koDesc, enDesc;
  // Cash.
  int value = 0;

  JSON_RECORD("AttendanceInfoData", koName, enName, Icon, bgColor, glowColor, koDesc, enDesc, value)
};

struct AttendanceBalanceData {
  std::string koName, enName;
  std::vector<AttendanceInfoData> data;

  JSON_RECORD("AttendanceBalanceData", koName, enName, data)
};

enum class COLLECTION_REWARD_TYPE { CASH, BOAT, AIRPLAIN };

// One tier of the photo book.
struct CollectionListData {
  std::string Icon;
  // A format text, filled with the tier's number from 1 and with `rewardCount`.
  std::string title;
  COLLECTION_REWARD_TYPE rewardType = COLLECTION_REWARD_TYPE::CASH;
  // Cash.
  int rewardCount = 0;
  // The total number of pictures that completes the tier.
  int value = 0;

  JSON_RECORD("CollectionListData", value, rewardType, rewardCount, Icon, title)
};

struct CollectionBalanceData {
  std::string title, desc;
  std::vector<CollectionListData> data;

  // For design tools: appends a copy of the first tier, which must exist.
  void CopyAndPaste() { data.push_back(data.at(0)); }

  JSON_RECORD("CollectionBalanceData", title, desc, data)
};

// The income of the paper boat or the paper airplane.
struct PaperInfoData {
  std::string Icon;
  std::string title;
  // A format text, filled with `timer` and `value`.
  std::string desc;
  // Seconds between payouts, and what each multiplies the sum of all slimes' rewards by.
  float timer = 0;
  int value = 0;

  JSON_RECORD("PaperInfoData", title, Icon, desc, timer, value)
};

struct PaperBalanceData {
  std::string title, desc;
  std::vector<PaperInfoData> data;

  // Each income belongs to one floating offer, so design tools get no copy.
  void CopyAndPaste() {}

  JSON_RECORD("PaperBalanceData", title, desc, data)
};

struct PostBalanceInfoData {
  std::string Icon;
  std::string title;

  JSON_RECORD("PostBalanceInfoData", title, Icon)
};

struct PostBalanceData {
  // Indexed by the type of a mail item; 1 is cash.
  std::vector<PostBalanceInfoData> data;

  JSON_RECORD("PostBalanceData", data)
};

struct EmailData {
  std::string name;
  std::string emailAddress;
  std::string emailTitle;

  JSON_RECORD("EmailData", name, emailAddress, emailTitle)
};

struct ServiceCenterData {
  // Payment enquiries, fault reports and everything else, in this order.
  std::vector<EmailData> data;

  JSON_RECORD("ServiceCenterData", data)
};

}  // namespace pluvenna
