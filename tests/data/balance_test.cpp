/*
 * Checks the shipped balance tables against each other, the formula for the value of a level, and
 * the messages for faulty data. Tests that spoil a value do so on a copy, either in a temporary
 * folder that is loaded again or in memory, where the checks are called directly. The remaining
 * tests cover the editing actions on single records, which turn typed input into amounts and fill
 * in names and prices.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/assets.h"
#include "base/files.h"
#include "base/json.h"
#include "base/user_error.h"
#include "data/balance_checks.h"
#include "data/balance_tables.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace pluvenna {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

TEST(BalanceTables, TheStartingHeartsPayForTheTutorial) {
  const BalanceTables& tables = ShippedBalanceTables();
  const SkillBalanceData& rain = tables.mSkillBalanceData[0];
  // Both purchases come out of the 300A that a new game starts with. A higher price, a cash price
  // or a condition on either of them would leave a new player stuck in the tutorial.
  EXPECT_LE(tables.mSlimeData[0].goodsCount + rain.goodsCount, Cost(300, 'A'));
  EXPECT_EQ(rain.skill[0].CashPrice(), 0);
  EXPECT_EQ(rain.condition[0].type, CONDITION_TYPE::NONE);
  EXPECT_EQ(tables.mSlimeData[0].condition[0].type, CONDITION_TYPE::NONE);
}

TEST(BalanceTables, ThePhotoBookAsksForEveryAnimationAndEveryRide) {
  // Sets, because several slimes may ask for the same picture, which must count once.
  std::set<std::pair<int, int>> animations;
  std::set<int> rides;
  for (const SlimeBalanceData& kind : ShippedBalanceTables().mSlimeData) {
    for (const CollectionInfoData& slot : kind.collectionData) {
      if (slot.type == COLLECTION_TYPE::RIDES) rides.insert(slot.ridesIndex);
      if (slot.type == COLLECTION_TYPE::ACTIVITY) {
        animations.emplace(slot.backgroundIndex, slot.activityIndex);
      }
    }
  }
  EXPECT_EQ(animations.size(), 21u);
  EXPECT_EQ(std::ssize(rides), kRideCount);
}

TEST(BalanceTables, TheLevelFormulaPicksItsFactorsByBandAndDigit) {
  // Each table moves the amount up by its own decimal place of groups, so the count spells what was picked.
  const auto factors = [](int groupsPerEntry, int offset = 0) {
    // Entry i is worth 1 moved up by i times groupsPerEntry groups. Multiplying factors adds their
    // groups, so level 345 collects 300 + 40 + 5, and the band adds its own 10,000s on top.
    std::vector<slimeLevel> list;
    for (int i = 0; i < 10; ++i) list.push_back({Cost(1, offset + groupsPerEntry * i)});
    return list;
  };
  BalanceTables tables;
  for (int band = 0; band < 5; ++band) tables.levelup.push_back({factors(10, 10'000 * band), factors(1)});
  tables.levelup100.ten = factors(100);
  // Used from level 1000 on. For 2345 the two full thousands give 2 and 3 at 1000 groups each, and
  // the 300 begun gives 5 three times at 100 groups, 125 in all. The product 750 stays below 1000,
  // so no group is carried over and the count still reads 2345.
  tables.levelup1000 = {{Cost(2, 1000)}, {Cost(3, 1000)}, {Cost(5, 100)}};

  // Levels on both sides of each border: the band changes after 100, 200, 400 and 500.
  const std::tuple<int, int, int> cases[] = {{1, 0, 1},   {100, 0, 1}, {101, 1, 1},  {200, 1, 1},
                                             {201, 2, 1}, {400, 2, 1}, {401, 3, 1},  {500, 3, 1},
                                             {501, 4, 1}, {999, 4, 1}, {1000, 4, 2}, {2345, 4, 2 * 3 * 125}};
  for (const auto& [level, band, mantissa] : cases) {
    // Starting from one, the result is the bare product of the chosen factors.
    const Cost value = tables.ValueAtLevel(CharEnum::OneCost, level);
    EXPECT_EQ(value.digit, 10'000 * band + level);
    EXPECT_EQ(value.value, mantissa) << level;
  }
}

// Loads a copy of the shipped tables in which the first value of `field` in `file` is another.
void LoadWith(const std::string& file, const std::string& field, const std::string& value) {
  const TempFolder folder;
  copy(AssetPath("balance"), folder.Path());
  std::string text = ReadFile(folder.Path() / file).value();
  // Steps over the quoted name and its colon, 3 characters more than the name, then over spaces
  // and an opening bracket; for a list this lands on its first entry. The value ends at the next
  // comma, brace or line end. A replacement may itself hold a comma and so add an entry or a
  // field.
  const std::size_t start = text.find_first_not_of(" [", text.find('"' + field + "\":") + field.size() + 3);
  text.replace(start, text.find_first_of(",}\n", start) - start, value);
  WriteFileAtomically(folder.Path() / file, text);
  LoadBalanceTables(folder.Path());
}

TEST(BalanceTables, AFaultIsReportedWithItsFileAndField) {
  // File, field, new value, and a part of the message that must result.
  const std::array<const char*, 4> cases[] = {
      {"global.json", "randomIdle", "101", "global.json: global.randomIdle: must be from 0 to 100"},
      {"global.json", "randomIdle", "oops", "global.json: line 3"},
      {"global.json", "randomIdle", R"(1, "typo": 1)", "global.typo: there is no such field"},
      {"levels.json", "one", R"("1", "1")", "levelup.0.one: must have 10 entries, not 11"},
      {"levels.json", "defaultData", "1", "levelup1000: level 1000 must be worth more than level 999"},
      {"levels.json", "one", "2", "levelup: level 11 must"},
      {"slimes.json", "index", "5", "slimes.0.index: must repeat"},
      {"slimes.json", "goodsCount", R"("12a")", "slimes.0.goodsCount: expected an amount"},
      {"slimes.json", "type", R"("NOEN")", "slimes.0.condition.0.type: expected the name"},
      {"slimes.json", "activityIndex", "2", "slimes.0.collectionData.0.activityIndex: must be from 0 to 1"},
      {"island.json", "type", R"("NONE")", "rides.0.condition: must ask for the background"},
      {"island.json", "useSlimeCount", "3", "rides.0.useSlimeCount"},
      {"skills.json", "coolTime", "3600", "skills.0.coolTime"},
      {"achievements.json", "maxLevel", "42", "achievements.0.maxLevel: must be from 1 to 41"},
      {"store.json", "id", R"("cash001")", "cash.data.1.id: must be cash_001"},
      {"store.json", "ribbonColor", R"("#12345G")", "packages.data.0.ribbonColor: expected a colour"},
      {"mail.json", "emailAddress", R"("nobody")", "support.data.0.emailAddress"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { LoadWith(fault[0], fault[1], fault[2]); },
                ThrowsMessage<UserError>(HasSubstr(fault[3])));
  }
  // A folder that does not exist is reported by the path of the global table in it.
  EXPECT_THAT([] { LoadBalanceTables("nowhere"); },
              ThrowsMessage<UserError>(HasSubstr("nowhere/global.json")));
}

TEST(BalanceTables, ValuesMustRiseAcrossBandBordersAndPhotoTiers) {
  BalanceTables tables = ShippedBalanceTables();
  // Halving the whole band keeps the order inside it, so the fault shows just at its border, where
  // level 101 falls below level 100.
  for (slimeLevel& factor : tables.levelup[1].ten) factor.rewardCount = factor.rewardCount * 0.5;
  // Called directly, the checks throw JsonError. A fault met while loading reaches the caller as a
  // UserError.
  EXPECT_THAT([&] { CheckLevels(tables); }, ThrowsMessage<JsonError>(HasSubstr("level 101 must")));

  // The swap leaves the larger value first, so the fault is reported at index 4, the first to fall
  // below its predecessor.
  std::swap(tables.mCollectionBalanceData.data[3], tables.mCollectionBalanceData.data[4]);
  EXPECT_THAT([&] { CheckRewards(tables); }, ThrowsMessage<JsonError>(HasSubstr("photoBook.data.4.value")));
}

// Fills in the fields as if typed and applies them. Letters that are not given are emptied, so
// nothing stays from the call before.
void Type(Priced& record, const char* mantissa, const char* first, const char* second = "",
          const char* third = "") {
  record.goodsCountInput = mantissa;
  record.goodsDigit1 = first;
  record.goodsDigit2 = second;
  record.goodsDigit3 = third;
  record.GoodsApply();
}

// Puts all six input fields into one line, so that one comparison also catches a field that should
// not have changed.
std::string Inputs(const Priced& record) {
  return fmt::format("{} {}|{} {},{},{}", record.goodsCountInput, record.goodsFirstValue,
                     record.goodsScondValue, record.goodsDigit1, record.goodsDigit2, record.goodsDigit3);
}

TEST(Priced, TurnsTypedInputIntoAnAmountAndBack) {
  SkillBalanceData skill;
  // 1234.5A is 1.2345B. The amount keeps all its digits, while the input shows 1.235 and the two
  // parts are 1 and 235.
  Type(skill, "1234.5", "A");
  EXPECT_EQ(skill.goodsCount.value, 1.2345);
  EXPECT_EQ(Inputs(skill), "1.235 1|235 B,,");
  // A thousand ZZ carries into the next group, which needs a third letter.
  Type(skill, "1000", "Z", "Z");
  EXPECT_EQ(Inputs(skill), "1.000 1|0 A,A,A");
  // Without a first letter the other two are dropped, and the amount is a plain 7.
  Type(skill, "7", "", "B", "C");
  EXPECT_EQ(Inputs(skill), "7.000 7|0 ,,");

  SlimeBalanceData kind;
  // A slime's record leaves the input as typed when it is applied. GoodsReset then writes the
  // amount back in normal form, 1.2345 with the letters moved up by one.
  Type(kind, "1234.5", "A", "B", "C");
  EXPECT_EQ(Inputs(kind), "1234.5 0|0 A,B,C");
  kind.GoodsReset();
  EXPECT_EQ(Inputs(kind), "1.2345 1|2345 A,B,D");
  // The two parts are joined as text: 1 and 50 make 1.50, not 1.050.
  kind.goodsScondValue = 50;
  kind.GoodsProgressChange();
  EXPECT_EQ(kind.goodsCountInput, "1.50");
}

TEST(Priced, AMalformedInputIsLoggedAndChangesNothing) {
  const LogCapture log;
  SlimeBalanceData kind;
  // Two letters in one field and, next, no number at all: both are refused and the record keeps
  // the amount it was created with.
  Type(kind, "1", "AB");
  Type(kind, "", "A");
  EXPECT_EQ(kind.goodsResult(), "123.456A");
  EXPECT_THAT(log.Text(), HasSubstr("[Selct Goods Type]에 잘못된 항목이 있습니다"));
}

TEST(DesignActions, FillRecords) {
  SlimeBalanceData kind;
  kind.index = 1;
  kind.enName = "Kept";
  kind.slime = {{"Sprout", "slime_0"}, {"Dewdrop", "slime_1"}};
  // Takes the name and picture from the entry at the record's index but leaves enName alone;
  // SlimeCtrlChn, below, overwrites that as well.
  kind.SlimeInfoChange();
  EXPECT_EQ(kind.name + kind.enName + kind.Icon + kind.sprite, "DewdropKeptslime_1");
  kind.SlimeCtrlChn();
  EXPECT_EQ(kind.enName + kind.sprite, "Dewdropslime_1");
  EXPECT_THAT(kind.SlimeSetting, ElementsAre(Pair("Sprout", 0), Pair("Dewdrop", 1)));

  SkillBalanceData skill;
  skill.SlimeCtrlChn();
  EXPECT_EQ(skill.skill.back().cashCount, 1700);
  EXPECT_EQ(skill.skill.back().value, 265);
}

}  // namespace
}  // namespace pluvenna
