#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "data/balance_tables.h"
#include "data/saved_game.h"
#include "holders/save_extension.h"
#include "player/player.h"
#include "support/log_capture.h"

namespace pluvenna {
namespace {

// A held price comes back from the save only as the game itself writes one. Anything else is damage like any
// other: the last good copy takes the record's place, at the first launch and at every one after, and what
// is played from then on is kept.
TEST(SavedHolds, AnEntryThatTheGameCannotHaveWrittenLeavesTheGoodCopyInPlace) {
  const BalanceTables& tables = ShippedBalanceTables();
  const Cost price = tables.mSkillBalanceData[0].goodsCount;
  const int skillSteps = std::ssize(tables.mSkillBalanceData[0].skill);
  const int upgradeSteps = std::ssize(tables.mUpgradeBlanceData[2].skill);
  const Cost good(500, 'Z');
  const Cost counter(7, 'A');
  const Cost most = kMostHearts;
  const auto hold = [&](const char* process, const char* action, int index, int level, Cost hearts) {
    return HeldPriceData{
        .process = process, .action = action, .index = index, .level = level, .heart = hearts};
  };
  const struct {
    const char* name;
    Cost stored;
    HeldPriceData held;
    // What the counter shows after the launch: the good copy's hearts, when the entry is damage.
    Cost shown;
  } cases[] = {
      {"a skill held below its first step", counter, hold("skill", "skillUpgrade", 0, -1, price), good},
      {"an upgrade held below its first step", counter, hold("skill", "upgrade", 0, -3, price), good},
      {"a skill that is not sold", counter, hold("skill", "skillUpgrade", 7, 0, price), good},
      {"a ride that is not sold", counter, hold("rides", "upgrade", kRideCount, 0, price), good},
      {"a skill held two past its last step", counter,
       hold("skill", "skillUpgrade", 0, skillSteps + 1, price), good},
      {"a ride held past its one step", counter, hold("rides", "upgrade", 0, 2, price), good},
      {"hearts beyond the counter's bounds", counter,
       hold("skill", "skillUpgrade", 0, 0, Cost::Unnormalised(5, 2'000'000)), good},
      {"a debt", counter, hold("skill", "skillUpgrade", 0, 0, Cost(-400)), good},
      {"a ride bought by another action", counter, hold("rides", "rides", 0, 0, price), good},
      {"an action that the game never writes", counter, hold("rides", "bogus", 0, 0, price), good},
      {"a skill bought by an unknown action", counter, hold("skill", "bogus", 0, 0, price), good},
      {"an unknown process", counter, hold("bogus", "upgrade", 0, 0, price), good},
      // What the game may write, which is settled as ever: nothing was sold, so the hearts come back.
      {"a skill held at its first step", counter, hold("skill", "skillUpgrade", 0, 0, price),
       counter + price},
      {"an upgrade moved one past its last step", counter, hold("skill", "upgrade", 2, upgradeSteps, price),
       counter + price},
      {"a ride moved past its step", counter, hold("rides", "upgrade", 0, 1, price), counter + price},
      {"hearts given back at the counter's bounds", most, hold("skill", "upgrade", 2, 0, most), most},
  };
  for (const auto& [name, stored, held, shown] : cases) {
    SCOPED_TRACE(name);
    Player player({.startOnIsland = true, .fixture = "rich"});
    ASSERT_EQ(GameManager::Instance->mUserInfoData.heart, good);
    LogCapture log(LogLevel::Warning);
    player.Relaunch([&](StoredSettings& settings) {
      UserInfoData user = SaveExtension::Load<UserInfoData>(settings).value();
      user.heart = stored;
      user.heldPrice = {held};
      settings.SetString(DATA::USER, SlimeUtility::ConvertDataString(DATA::USER, user));
    });
    const bool damaged = shown == good;
    EXPECT_EQ(log.Text().find("The saved game is damaged") != std::string::npos, damaged);
    EXPECT_EQ(GameManager::Instance->mUserInfoData.heart, shown);
    EXPECT_TRUE(GameManager::Instance->mUserInfoData.heldPrice.empty());

    GameManager::Instance->mUserInfoData.adsCount = 77;
    const LogCapture again(LogLevel::Warning);
    player.Relaunch();
    EXPECT_EQ(again.Text().find("damaged"), std::string::npos) << again.Text();
    EXPECT_EQ(GameManager::Instance->mUserInfoData.adsCount, 77) << "What was played since is kept";
    EXPECT_EQ(GameManager::Instance->mUserInfoData.heart, shown);
  }
}

}  // namespace
}  // namespace pluvenna
