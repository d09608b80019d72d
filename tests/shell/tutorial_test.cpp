#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "data/saved_game.h"
#include "holders/data_manager.h"
#include "player/player.h"
#include "services/security_manager.h"

namespace pluvenna {
namespace {

// A tutorial closed at the skill's purchase, whose request died with the game before the server had it: the
// save holds the hearts as spent. Resumed online, it never points at a purchase that the hearts left cannot
// make. Hearts held for it come back with the account; a save of an older game, which held none, passes the
// purchase over.
TEST(TutorialResumed, NeverWaitsOnASkillThatItCannotAfford) {
  const Cost price = ShippedBalanceTables().mSkillBalanceData[0].goodsCount;
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held in the save" : "an older save");
    Player player({.startOnIsland = true, .fixture = "playground", .editFixture = [&](SavedGame& game) {
                     game.user.tutorialRunning = true;
                     game.user.heart = price / 3.0;
                     if (held) {
                       game.user.heldPrice = {
                           {.process = "skill", .action = "skillUpgrade", .index = 0, .heart = price}};
                     }
                   }});
    player.Play(R"(until "다음은 스킬에 대해" 5
wait 0.5
tap node talkButton
until node moreButton 1
tap node moreButton
until node skillTab 2
tap node skillTab
wait 1)");
    if (held) {
      EXPECT_EQ(GameManager::Instance->mUserInfoData.heart, price / 3.0 + price);
      player.Play("tap node skillBuy0\nuntil node skillUse0 3\ntap node skillUse0");
      EXPECT_EQ(SecurityManager::Instance->mSecurityData.skillLevel[0], 1);
    }
    player.Play(R"(until "스킬은 많은양의 하트를" 3
wait 1
tap node talkButton
wait 1
tap node talkButton
wait 1
tap node talkButton
until node settingButton 1)");
    EXPECT_FALSE(GameManager::Instance->mTutorial);
  }
}

}  // namespace
}  // namespace pluvenna
