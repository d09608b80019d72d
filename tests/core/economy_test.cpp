/*
 * Checks hearts, cash, area purchases, mission counts, badges and photo captions by calling the
 * manager on a small island and reading the saved records back. Economy, Achievements and Captions
 * are aliases of one fixture and differ only in the suite name. Many expected values are computed
 * from the balance tables, so they follow a change of the tables, while others are numbers that a
 * test sets up itself.
 */
#include "core/slime/slime_ctrl.h"
#include "player/island_test.h"
#include "shell/badge_manager.h"
#include "world/camera/camera_controller.h"
#include "world/objects/background_ctrl.h"

namespace pluvenna {
namespace {

using Economy = IslandTest;

TEST_F(Economy, NeitherCurrencyFallsBelowZero) {
  // One price just above the 300A in hand, two far above it and one equal to it: all four must
  // leave exactly zero.
  for (const Cost& price : {Cost(301, 'A'), Cost(900, 'A'), Cost(5, 'C'), Cost(300, 'A')}) {
    User().heart = Cost(300, 'A');
    Hub().MinusHeart(price);
    EXPECT_EQ(User().heart, CharEnum::ZeroCost) << price.text();
    EXPECT_TRUE(User().heart < Cost(1)) << "A debt must not pass a price test";
  }
  Account().cash = 3;
  // The fraction is dropped from the amount and not from the result: 3 + 2 = 5, then 5 - 2 = 3.
  // Rounding down 5 - 2.9 would give 2.
  Hub().PlusCash(2.9);
  EXPECT_EQ(Account().cash, 5);
  Hub().MinusCash(2.9);
  EXPECT_EQ(Account().cash, 3);
  Hub().MinusCash(5);
  EXPECT_EQ(Account().cash, 0);
}

TEST_F(Economy, TheCounterShowsAGainOnlyWhenAskedTo) {
  User().heart = {};
  Hub().PlusHeart(Cost(7, 'B'), false);
  player.Play("expect not \"7.000B\"");
  // A million is 1B, so the counter shows 7B + 1B. The first gain was therefore booked at once and
  // only its display was held back.
  Hub().PlusHeart(1e6, true);
  player.Play("expect \"8.000B\"");
}

TEST_F(Economy, RewardsAndPricesFollowTheLevelFormula) {
  AddSlime(2, 99);
  const auto at = [](int level) { return Balance().ValueAtLevel(Balance().mSlimeData[2].goodsCount, level); };
  // At level 99 the reward is five times the value at that level, and the next check expects the
  // difference that one more level makes. A price for three levels adds the values at 99, 100 and
  // 101, beginning with the current level.
  EXPECT_EQ(Hub().GetSlimeRewardValue(2, "2"), at(99) * 5);
  EXPECT_EQ(Hub().GetSlimeNowRewardValue(2, "2"), at(100) * 5 - at(99) * 5);
  EXPECT_EQ(Hub().GetSlimelevelUpValue(2, "2", 3), at(99) + at(100) + at(101));
  EXPECT_EQ(Hub().GetSlimelevelUpValue(2, "2", 0), CharEnum::ZeroCost);
}

TEST_F(Economy, APieceNeedsItsWholePriceAndTheLastOneEndsTheList) {
  const SlimeData& slime = AddSlime(0);
  // The mask is copied because slime refers to the live record, which the purchase changes.
  const int firstMask = slime.areaMask;
  const Cost price = Balance().mBackgroundData[1].goodsCount;
  User().heart = price * 0.99;
  Hub().BackgroundLevelUp();
  EXPECT_EQ(User().backgroundlevel, 0);

  User().heart = price;
  Hub().BackgroundLevelUp();
  EXPECT_EQ(User().backgroundlevel, 1);
  EXPECT_EQ(User().heart, CharEnum::ZeroCost);
  EXPECT_NE(slime.areaMask, firstMask);
  EXPECT_TRUE(Hub().mBuilding.data.contains("1") && Hub().mActivityData.data.contains("1"));

  User().heart = Cost(1, 'Z', 'Z');
  // The level is already 1, so kBackgroundCount - 2 purchases reach the last piece and the final
  // two calls must change nothing.
  for (int purchase = 0; purchase < kBackgroundCount; ++purchase) Hub().BackgroundLevelUp();
  EXPECT_EQ(User().backgroundlevel, kBackgroundCount - 1);
}

TEST_F(Economy, TheIslandGoesOnAfterItsFocusedSlimeIsRemoved) {
  AddSlime(0);
  Hub().mSlimeCtrl.at("0")->TouchDown();
  Hub().RemoveSlime("0");
  // Gives delays that were armed for the slime time to run out after its record and controllers
  // are gone.
  player.Wait(5);
  EXPECT_TRUE(Hub().mSlime.data.empty() && Hub().mFsmDelay.empty() && Hub().mSpeakUi.empty());
  EXPECT_FALSE(CameraController::Instance->mMoveStop);
}

using Achievements = IslandTest;

bool IsLit(const char* badge) { return BadgeManager::Instance->badgeData.data.contains(badge); }

TEST_F(Achievements, ADaysCountStartsOverAtMidnightAndTestsItsCapOncePerBatch) {
  AddSlime(0);
  std::vector<DateTime>& events = User().achieveDay[0];
  // The hundred levels come as one batch that starts at 99, below the cap, and is added whole: 99
  // + 100 = 199. The single level after it is no longer counted, although the slime itself still
  // rises, 1 + 100 + 1 = 102.
  Hub().AcheiveDayPlus(0, 99);
  Hub().SlimeHundredLevelUp(0, "0");
  Hub().SlimeLevelUp(0, "0");
  EXPECT_EQ(events.size(), 199u);
  EXPECT_EQ(Hub().mSlime.data.at("0").level, 102);

  // Offline, the day is the device's and not the cached server clock's.
  player.clock.Advance(TimeSpan::FromDays(1));
  // This call still goes by the cached server day, so the list stays at 199. With serverCheck off
  // the device's new day applies, and the list is emptied before the one event goes in.
  Hub().AcheiveDayPlus(0, 1);
  EXPECT_EQ(events.size(), 199u);
  Member().serverCheck = false;
  Hub().AcheiveDayPlus(0, 1);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(Achievements, OnlyAnUnclaimedMissionLightsTheBadge) {
  // Mission 1 is marked as claimed, so its hundred events must leave the badge dark.
  Account().achieveDay["1"].success = true;
  Hub().AcheiveDayPlus(1, 100);
  // A mission without a record counts as unclaimed. One event short of maxLevel lights nothing,
  // and the next one does.
  Account().achieveDay.erase("4");
  Hub().AcheiveDayPlus(4, Balance().mArchDayBalanceData[4].maxLevel - 1);
  EXPECT_FALSE(IsLit(BADGE_KEY::ARCH_DAY));
  Hub().AcheiveDayPlus(4, 1);
  EXPECT_TRUE(IsLit(BADGE_KEY::ARCH_DAY));
}

TEST_F(Achievements, EachTargetIsMetAtItsLevelAndNotAtTheNext) {
  using enum ARCH_TYPE;
  AddSlime(1, 1100);
  User().heart = Cost(100, 'D');
  User().slimeActionCount = 100;
  User().slimeRidesCount = 600;
  User().adsCount = 40;
  User().skillCount = 39;
  // Each pair names the highest level that the values above reach. Testing that level and the one
  // after it fixes the threshold from both sides: 39 skills meet level 0 but not level 1.
  const std::pair<ARCH_TYPE, int> highestMet[] = {{SLIME_OPEN, 1}, {SLIME_LEVEL, 10}, {SLIME_TOTAL_LEVEL, 1},
                                                  {BG_OPEN, 0},    {SLIME_ACTION, 5}, {SLIME_RIDES, 10},
                                                  {ADS_COUNT, 1},  {SKILL_COUNT, 0},  {HEART_COUNT, 1}};
  for (const auto& [type, level] : highestMet) {
    EXPECT_TRUE(Hub().IsArchTargetMet(type, level)) << static_cast<int>(type);
    EXPECT_FALSE(Hub().IsArchTargetMet(type, level + 1)) << static_cast<int>(type);
  }
  player.Wait(0.6f);
  EXPECT_TRUE(IsLit(BADGE_KEY::ARCH_ACHIEVE));
}

using Captions = IslandTest;

TEST_F(Captions, EveryPhotoSlotHasOneAndUnknownPlacesHaveNone) {
  for (const SlimeBalanceData& kind : Balance().mSlimeData) {
    for (int slot = 0; slot < kPhotoSlotCount; ++slot) {
      EXPECT_NE(Hub().GetCollectionDesc(kind.index, slot), "");
    }
  }
  // The first three slots name places that do not exist. The fourth is a real ride, which shows
  // that the replaced list is the one being read.
  Balance().mSlimeData[0].collectionData = {{COLLECTION_TYPE::ACTIVITY, 1, 1},
                                            {COLLECTION_TYPE::ACTIVITY, 10},
                                            {COLLECTION_TYPE::RIDES, 0, 0, 9},
                                            {COLLECTION_TYPE::RIDES, 0, 0, 8}};
  for (const int slot : {0, 1, 2}) EXPECT_EQ(Hub().GetCollectionDesc(0, slot), "");
  EXPECT_EQ(Hub().GetCollectionDesc(0, 3), "아찔한 바이킹 타기");
  EXPECT_EQ(Hub().GetActionName("9", ""), "룬연구");
  for (const char* key : {"", "10", "x"}) EXPECT_EQ(Hub().GetActionName(key, "0"), "");
}

}  // namespace
}  // namespace pluvenna
