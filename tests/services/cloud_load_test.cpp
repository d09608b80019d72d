#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "player/play_steps.h"
#include "player/player.h"
#include "protocol/server_data.h"
#include "screens/menu/skill_ui.h"
#include "screens/menu/upgrade_level_list.h"
#include "screens/rewards/arch_list.h"
#include "screens/rewards/arch_ui.h"
#include "services/security_manager.h"
#include "shell/notice_pop.h"
#include "support/faulty_proxy.h"

namespace pluvenna {
namespace {

GameManager& Game() { return *GameManager::Instance; }

// Loses the account that the island asks for that many times. While something waits for it, the island asks
// again and again; a restarted island asks at once.
void LoseTheAccount(FaultyProxy& proxy, int times) {
  for (int lost = 0; lost < times; ++lost) proxy.Spoil("processType=request", FaultyProxy::Fault::ErrorAfter);
}
const SecurityData& Account() { return SecurityManager::Instance->mSecurityData; }

// A claim of the achievements whose reply, and the account asked for after it, met an HTTP error after the
// server had paid. The game is saved to the cloud, before the claim or while it is in doubt, and loaded: the
// restarted island keeps the claim in doubt until the account that it asks for comes, and the level is paid
// once. So also when that account is lost, and lost again when the island asks for it again.
TEST(CloudLoad, AClaimInDoubtIsSettledByAnAccountAskedForAfterTheRestart) {
  enum class Saved { BeforeTheClaim, WhileInDoubt };
  const struct {
    const char* name;
    Saved saved;
    bool accountLost;
  } cases[] = {
      {"saved while in doubt", Saved::WhileInDoubt, false},
      {"saved before the claim", Saved::BeforeTheClaim, false},
      {"saved while in doubt, the account lost after the load", Saved::WhileInDoubt, true},
  };
  for (const auto& [name, saved, accountLost] : cases) {
    SCOPED_TRACE(name);
    Player player({.startOnIsland = true, .fixture = "rich"});
    FaultyProxy proxy(ServerData::URL);
    ServerData::URL = proxy.Url();
    const auto row = [] {
      return Game().mArchUi->parent[ArchUi::kTotalTab]->GetAllInChildren<ArchList>().at(3);
    };
    const auto open = [&] { player.Play("until node archButton 5\ntap node archButton\nwait 1"); };
    if (saved == Saved::BeforeTheClaim) player.Play(kCloudSave);
    open();
    const int cash = Account().cash;
    const int reward = row()->Record().Reward();
    proxy.Spoil("processType=achieve", FaultyProxy::Fault::ErrorAfter);
    LoseTheAccount(proxy, 10);
    row()->Click();
    player.Wait(0.5f);
    ASSERT_TRUE(Game().ClaimInDoubt(ActionType::REWARD, 3));
    Game().mNoticePop->Hide();
    player.Play("wait 0.5\ntap node archUi/closeButton\nwait 1");
    if (saved == Saved::WhileInDoubt) player.Play(kCloudSave);
    ASSERT_TRUE(Game().ClaimInDoubt(ActionType::REWARD, 3));
    proxy.Clear();

    if (accountLost) LoseTheAccount(proxy, 2);
    player.Play(kCloudLoad);
    if (accountLost) {
      ASSERT_TRUE(player.WaitUntil([&] { return proxy.Unmet() == 0; }, 15));
      EXPECT_TRUE(Game().ClaimInDoubt(ActionType::REWARD, 3));
    }
    player.Play("until node settingButton 5\nwait 6");
    EXPECT_EQ(proxy.Unmet(), 0u);
    EXPECT_TRUE(Game().mUserInfoData.claimInDoubt.empty());
    EXPECT_EQ(Account().achieve.at("3"), 1);
    open();
    EXPECT_NE(row()->button->sprite, ImageManager::Instance->yellowButton) << "The next level is not reached";
    row()->Click();
    player.Wait(0.5f);
    EXPECT_EQ(Account().achieve.at("3"), 1);
    EXPECT_EQ(Account().cash, cash + reward);
  }
}

// An upgrade whose reply met an HTTP error after the server had sold it, saved to the cloud with its hearts
// held and loaded: the hearts stay paid, as the server holds the level, and are paid once. When the account
// that the restarted island asks for is lost, they stay held until the island has asked again and one came.
TEST(CloudLoad, AHeldPriceIsSettledByAnAccountAskedForAfterTheRestart) {
  for (const bool accountLost : {false, true}) {
    SCOPED_TRACE(accountLost ? "the account lost after the load" : "the account arrives");
    Player player({.startOnIsland = true, .fixture = "colony"});
    FaultyProxy proxy(ServerData::URL);
    ServerData::URL = proxy.Url();
    UpgradeBlanceData& upgrade = DataManager::Instance->mUpgradeBlanceData[2];
    upgrade.condition.clear();
    const Cost price = upgrade.skill[0].goodsCount;
    const auto hearts = [] { return Game().mUserInfoData.heart; };
    Game().mUserInfoData.heart = price * 2.0;
    player.Play(ToMenuTab("skillTab"));
    proxy.Spoil("actionType=upgrade&index=2", FaultyProxy::Fault::ErrorAfter);
    LoseTheAccount(proxy, 10);
    Game().mSkillUi->mUpgradeList[2]->Click();
    player.Wait(0.5f);
    ASSERT_TRUE(Game().HoldsHearts());
    Game().mNoticePop->Hide();
    player.Play("wait 0.5\ntap node lessButton\nwait 1");
    player.Play(kCloudSave);
    ASSERT_TRUE(Game().HoldsHearts());
    proxy.Clear();
    // Less the price held. What the slimes earn meanwhile is too small to show at this scale.
    const Cost saved = hearts();

    if (accountLost) LoseTheAccount(proxy, 2);
    player.Play(kCloudLoad);
    if (accountLost) {
      ASSERT_TRUE(player.WaitUntil([&] { return proxy.Unmet() == 0; }, 15));
      EXPECT_TRUE(Game().HoldsHearts());
      EXPECT_EQ(hearts(), saved);
    }
    player.Play("until node settingButton 5\nwait 6");
    EXPECT_EQ(proxy.Unmet(), 0u);
    EXPECT_FALSE(Game().HoldsHearts());
    EXPECT_EQ(Account().upgradeLevel[2], 1);
    EXPECT_EQ(hearts(), saved) << "Kept, as the server sold the level";
    EXPECT_TRUE(Game().mUserInfoData.heldPrice.empty());
    player.Relaunch();
    EXPECT_EQ(Account().upgradeLevel[2], 1);
    EXPECT_EQ(Game().mUserInfoData.heart, saved) << "Paid once";
  }
}

}  // namespace
}  // namespace pluvenna
