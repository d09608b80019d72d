#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "data/saved_game.h"
#include "holders/data_manager.h"
#include "player/play_steps.h"
#include "player/player.h"
#include "protocol/server_data.h"
#include "screens/menu/skill_ui.h"
#include "services/security_manager.h"
#include "support/faulty_proxy.h"

namespace pluvenna {
namespace {

// From the rain onwards, to the end of the tutorial.
constexpr const char* kToTheClosingLines = R"(until "스킬은 많은양의 하트를" 3
wait 1
tap node talkButton
wait 1
tap node talkButton
wait 1
tap node talkButton
until node settingButton 1)";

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
    player.Play(kToTheSkillTab);
    if (held) {
      EXPECT_EQ(GameManager::Instance->mUserInfoData.heart, price / 3.0 + price);
      player.Play("tap node skillBuy0\nuntil node skillUse0 3\ntap node skillUse0");
      EXPECT_EQ(SecurityManager::Instance->mSecurityData.skillLevel[0], 1);
    }
    player.Play(kToTheClosingLines);
    EXPECT_FALSE(GameManager::Instance->mTutorial);
  }
}

// A tutorial that passes over its skill purchase leaves the short cool-down of its own rain unused: the rain
// that the player learns and uses later waits its full cool-down.
TEST(TutorialResumed, PassingOverTheSkillLeavesTheNextRainItsFullCooldown) {
  const SkillBalanceData& rain = ShippedBalanceTables().mSkillBalanceData[0];
  Player player({.startOnIsland = true, .fixture = "playground", .editFixture = [&](SavedGame& game) {
                   game.user.tutorialRunning = true;
                   game.user.heart = rain.goodsCount / 3.0;
                 }});
  player.Play(kToTheSkillTab);
  player.Play(kToTheClosingLines);
  ASSERT_FALSE(GameManager::Instance->mTutorial);

  GameManager::Instance->mUserInfoData.heart = rain.goodsCount * 2.0;
  GameManager::Instance->mSkillUi->Refresh();
  player.Play("until node skillBuy0 2");
  player.Play("tap node skillBuy0\nuntil node skillUse0 3\ntap node skillUse0\nwait 12");
  EXPECT_NEAR(GameManager::Instance->mUserInfoData.skillCooltime[0], rain.coolTime - 12, 0.1);
}

// The tutorial's rain is sent to the server twice on the way, which sells the first copy and refuses the
// second. The refusal is settled by the account: the hearts stay paid, and the tutorial goes on to the rain.
// When the account asked for meets an HTTP error too, the tutorial asks again, also when that error comes
// many frames after the tutorial has asked.
TEST(TutorialSkill, APurchaseThatTheServerAnsweredTwiceIsPaidOnce) {
  const struct {
    const char* name;
    bool accountLost;
    bool accountSlow;
  } cases[] = {
      {"the account arrives", false, false},
      {"the account lost", true, false},
      {"the account slow, then lost", true, true},
  };
  for (const auto& [name, accountLost, accountSlow] : cases) {
    SCOPED_TRACE(name);
    Player player;
    FaultyProxy proxy(ServerData::URL);
    ServerData::URL = proxy.Url();
    player.Play(R"(until node startButton 8
tap node startButton
until "안녕안녕! 반가워요!" 20
wait 0.5
tap node talkButton
until "슬라임을 만드는 법부터" 1
wait 0.5
tap node talkButton
until node moreButton 1
tap node moreButton
until node slimeTab 2
tap node slimeTab
until node slimeBuy0 2
tap node slimeBuy0
until "슬라임이 나올때까지" 2
wait 20.5
tap node talkButton
until "슬라임은 나무에서 태어나네요" 1
wait 0.5
tap node talkButton)");
    player.Play(kToTheSkillTab);
    player.Play("until node skillBuy0 2");
    const Cost before = GameManager::Instance->mUserInfoData.heart;
    proxy.Spoil("actionType=skillUpgrade&index=0", FaultyProxy::Fault::SentTwice);
    if (accountLost) proxy.Spoil("processType=request", FaultyProxy::Fault::ErrorAfter);
    player.Play("tap node skillBuy0");
    if (accountSlow) {
      // The refusal has come, and the account that it asked for is held back.
      const auto refused = [] {
        const std::vector<HeldPriceData>& holds = GameManager::Instance->mUserInfoData.heldPrice;
        return !holds.empty() && !holds.front().asking;
      };
      ASSERT_TRUE(player.WaitUntil(refused, 1));
      player.SetNetwork(NetworkState::Hold);
      player.Wait(1);
      player.SetNetwork(NetworkState::On);
    }
    player.Play("wait 1\nuntil node noticePop/okButton 1\ntap node noticePop/okButton");
    EXPECT_EQ(proxy.Unmet(), 0u);
    player.Play("until node skillUse0 5");
    EXPECT_EQ(SecurityManager::Instance->mSecurityData.skillLevel[0], 1);
    EXPECT_EQ(GameManager::Instance->mUserInfoData.heart,
              before - ShippedBalanceTables().mSkillBalanceData[0].goodsCount);
    EXPECT_TRUE(GameManager::Instance->mUserInfoData.heldPrice.empty());
  }
}

}  // namespace
}  // namespace pluvenna
