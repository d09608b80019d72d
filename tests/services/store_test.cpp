/*
 * Exercises rewarded ads, the away reward, the paper window and purchases on a running island,
 * together with the parsing of purchase receipts. The Ads fixture empties the hearts first, so a
 * later balance is the payout itself, and records the latest analytics event and each answer that
 * an ad callback gives. Purchases builds on it with a helper that goes through the purchase sheet.
 * Several tests switch the network or the supply of ads mid-flow to show that a reward is paid
 * once or not at all.
 */
#include "data/string_data.h"
#include "platform/receipts.h"
#include "player/island_test.h"
#include "player/targets.h"
#include "screens/rewards/away_pop.h"
#include "screens/rewards/paper_button_ctrl.h"
#include "screens/rewards/paper_pop.h"
#include "screens/rewards/pre_reward_pop.h"
#include "screens/rewards/present_pop.h"
#include "services/ads_manager.h"
#include "services/iap_manager.h"
#include "shell/vell_text.h"
#include "world/camera/camera_controller.h"
#include "world/offers/present_ctrl.h"

namespace pluvenna {
namespace {

class Ads : public IslandTest {
 protected:
  void SetUp() override {
    player.Wait(0.1f);
    User().heart = {};
    Platform::Instance->analytics.logged.Subscribe(Hub(),
                                                   [this](std::string_view event) { lastEvent = event; });
  }

  // Waits for the card's message that the reward can be received before closing it, so the ad
  // counts as watched.
  void WatchTheAd() { player.Play("until \"보상을 받을 수 있어요\" 6 \n tap node adCloseButton"); }
  AdsManager::Callback Note() {
    return [this](bool rewarded) { answers.push_back(rewarded); };
  }

  std::vector<bool> answers;
  std::string lastEvent;
};

TEST_F(Ads, AnEarnedRewardSurvivesAReloadThatFailsBeforeTheResume) {
  AdsManager::Instance->ShowHardAd(Note());
  player.Play("until \"보상을 받을 수 있어요\" 6");
  player.GetGame().SetMinimized(true);
  // With no ads available, the reload that follows the closed card fails while the game is still
  // minimized. The earned answer has to outlast that and arrive on the resume.
  Platform::Instance->ads.SetAvailable(false);
  Platform::Instance->ads.CloseCard();
  for (int poll = 0; poll < 3; ++poll) Platform::Instance->Poll();
  EXPECT_TRUE(answers.empty());
  player.GetGame().SetMinimized(false);
  EXPECT_EQ(answers, std::vector{true});

  // With still no ad to show, the answer is an immediate false, not silence.
  AdsManager::Instance->ShowHardAd(Note());
  EXPECT_EQ(answers, std::vector({true, false}));
}

TEST_F(Ads, ThePassRunsUntilButNotAtItsEnd) {
  // The record's buyTime acts as the end of the pass: one second ahead of the server time the
  // reward is free, and at exactly the server time an ad is shown.
  Account().packageBuy["1"] = {1, true, Member().serverTime.AddSeconds(1)};
  AdsManager::Instance->ShowAwayAd(Note());
  EXPECT_EQ(lastEvent, "ShowAwayAd free");
  Account().packageBuy["1"].buyTime = Member().serverTime;
  AdsManager::Instance->ShowAwayAd(Note());
  EXPECT_EQ(lastEvent, "ShowAwayAd");
  EXPECT_EQ(answers, std::vector{true});

  // The ad opened above is still awaiting its answer. A finish for another placement does not
  // answer it, and a skip leaves it waiting, so the later finish for its own placement still pays.
  AdsManager::Instance->OnAdsFinished("heartReward", AdsManager::ShowResult::Finished);
  AdsManager::Instance->OnAdsFinished("awayReward", AdsManager::ShowResult::Skipped);
  EXPECT_EQ(answers.size(), 1u);
  AdsManager::Instance->OnAdsFinished("awayReward", AdsManager::ShowResult::Finished);
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(Ads, TheUpgradeAdsPayStartTheirOwnCooldownsAndTakeTheirPresents) {
  AddSlime(0, 30);
  const UpgradeInfoData& heartAd = Balance().mUpgradeBlanceData[0].skill[0];
  Hub().UpgradeAds(0);
  WatchTheAd();
  EXPECT_EQ(User().heart, Hub().GetSlimeRewardValue(0, "0") * heartAd.value);
  // The tolerance of one second allows for the time that passes while the card is closed.
  EXPECT_NEAR(User().upgradeCooltime[0], heartAd.coolTime, 1);
  EXPECT_EQ(User().upgradeCooltime[1], 0);
  player.Play("expect not offer present0");

  // The second upgrade ad clears the cooldowns of all three skills, not just one.
  User().skillCooltime = {50, 60, 70};
  Hub().UpgradeAds(1);
  WatchTheAd();
  EXPECT_EQ(User().skillCooltime, std::vector<float>(3));
  EXPECT_EQ(User().adsCount, 2);
  EXPECT_EQ(User().achieveDay[2].size(), 2u);
}

TEST_F(Ads, WithNoAdToShowNothingChangesButTheNotice) {
  Platform::Instance->ads.SetAvailable(false);
  Hub().UpgradeAds(0);
  player.Play("until \"광고 보기가 지연되고\" 1");
  EXPECT_EQ(User().adsCount, 0);
  EXPECT_TRUE(Hub().mPresentCtrl[0]->isShow);
}

TEST_F(Ads, FreeCashCountsOnlyOnceTheServerHasGivenIt) {
  AdsManager::Instance->editor = true;
  const int cash = Account().cash;
  player.SetNetwork(NetworkState::Off);
  Hub().StoreBuy(0);
  player.Wait(1);
  EXPECT_TRUE(TextIsVisible(StringData::NETWORK_ERROR));
  EXPECT_FALSE(TextIsVisible(StringData::REWARD_COMPLETE_DESC));
  // A failed request starts no cooldown, so the player can try again at once.
  EXPECT_EQ(User().cashAdsCooltime, 0);

  // Both presses are made while replies are held back, so the second comes before the first is
  // settled. The cash must still rise by a single reward.
  player.SetNetwork(NetworkState::Hold);
  Hub().StoreBuy(0);
  Hub().StoreBuy(0);
  player.SetNetwork(NetworkState::On);
  player.Wait(1);
  EXPECT_EQ(User().adsCount, 2);
  EXPECT_EQ(Account().cash, cash + Balance().mStoreBalanceData.data[0].value);
  EXPECT_GT(User().cashAdsCooltime, 0);
}

TEST_F(Ads, TheAwayRewardIsCappedMultipliedByAnAdAndPaidOnce) {
  AddSlime(0, 30);
  const GlobalBlanceData& global = Balance().mGlobalBlanceData;
  AwayPop& window = *Hub().mAwayPop;
  // Returns the payout in units of the total reward value. After take has run, both buttons are
  // pressed again, so a reward that could be taken twice would show up as a larger number.
  const auto payoutsAfter = [&](float away, const std::function<void()>& take) {
    User().heart = {};
    window.Initialize(away);
    window.Show();
    take();
    window.Reward();
    window.RewardAds();
    player.Wait(1);
    return (User().heart / Hub().GetTotalRewardValue()).text();
  };
  const auto viaAd = [&] {
    window.RewardAds();
    WatchTheAd();
  };
  // One unit is earned per 30 seconds: 45 seconds give 1.5, and a million seconds are cut to
  // awayMaxTime. Watching the ad multiplies the 10 units of 300 seconds by awayAdsReward.
  EXPECT_EQ(payoutsAfter(45, [&] { window.Reward(); }), "1.500");
  EXPECT_EQ(payoutsAfter(1e6, [&] { window.Reward(); }), Cost(global.awayMaxTime / 30).text());
  EXPECT_EQ(payoutsAfter(300, viaAd), Cost(10 * global.awayAdsReward).text());
  EXPECT_EQ(payoutsAfter(300, [&] { window.Close(); }), "0.000");
  // A second absence adds to an unclaimed one: 3000 + 150 = 3150 seconds, and 3150 / 30 = 105.
  // Here take pays nothing, so the helper's own Reward call collects it.
  const auto afterAnotherAbsence = [&] {
    window.Initialize(150);
    window.Show();
  };
  EXPECT_EQ(payoutsAfter(3000, afterAnotherAbsence), Cost(105).text());

  // Without an ad the 300 seconds still pay their plain 10 units, once and without the multiplier.
  Platform::Instance->ads.SetAvailable(false);
  EXPECT_EQ(payoutsAfter(300, [&] { window.RewardAds(), player.Wait(0.1f); }), "10.000");
}

TEST_F(Ads, TheCooldownPresentWaitsForARunningSkillAndReleasesTheCamera) {
  Hub().mSkillUse[0] = true;
  player.Play("tap offer present1 \n until \"스킬종료 후 이용\" 1 \n expect not node presentButton");
  EXPECT_EQ(CameraController::Instance->mFocusObj, Hub().mPresentCtrl[1]);
  player.Play("tap node presentPop/closeButton \n wait 1");
  // Closing the window has to let go of the camera, or the player could no longer move it.
  EXPECT_FALSE(CameraController::Instance->mMoveStop);
  Hub().mSkillUse[0] = false;
  player.Play("tap offer present1 \n until node presentButton 1");
}

using PaperWindow = IslandTest;

TEST_F(PaperWindow, CountsDownInWholeSecondsToThePayoutOfItsOwnItem) {
  // The display drops the fraction: 12.9 shows as 12. The 0.7 second limit leaves at least 12.2 on
  // the timer, so one second later it shows 11 wherever in that span the text appeared.
  User().paper.at("1").timer = 12.9f;
  Hub().mPaperButtonCtrl->Initialize(1);
  Hub().mPaperButtonCtrl->Click();
  player.Play(R"(
    until "남은시간 : 12초" 0.7
    wait 1
    expect "남은시간 : 11초"
    tap node paperPop/closeButton
    until not "남은시간" 1
  )");
  EXPECT_EQ(Hub().mPaperPop->title->GetText(), Balance().mPaperBalanceData.data[1].title);
}

class Purchases : public Ads {
 protected:
  void Buy(int package) {
    Hub().PackageBuy(package);
    player.Play("until node sheetBuyButton 1 \n tap node sheetBuyButton \n wait 1");
  }
};

// Hearts and cash arrive by different ways. The server adds the cash as soon as it hears of the
// purchase, while the hearts need a living island and so wait for the next launch. The second
// relaunch shows that neither is granted again.
TEST_F(Purchases, OneWhoseReplyIsLostIsReportedAgainAndGrantedOnce) {
  const int cash = Account().cash;
  player.SetNetwork(NetworkState::Off);
  Buy(0);
  EXPECT_TRUE(TextIsVisible("결제에 문제가 생겼습니다."));
  EXPECT_EQ(User().heart, CharEnum::ZeroCost);

  // This time the server hears of it, but the island is gone by the time it answers.
  player.SetNetwork(NetworkState::On);
  IAPManager::Instance->Restore();
  Hub().adminObj->Destroy();
  player.Wait(1);
  const int paid = Account().cash;
  EXPECT_EQ(paid, cash + ShippedBalanceTables().mPackageBalanceData.data[0].reward[0].value);

  for (int run = 0; run < 2; ++run) {
    player.Relaunch();
    IAPManager::Instance->Initialize();
    player.Wait(1);
    EXPECT_EQ(TextIsVisible(StringData::BUY_COMPLETE_DESC), run == 0);
    EXPECT_EQ(User().heart, CharEnum::PackageCost);
    EXPECT_EQ(Account().cash, paid);
  }
}

TEST_F(Purchases, ACancelledOrEarlyPurchaseLeavesNoOverlay) {
  Hub().StoreBuy(1);
  EXPECT_EQ(lastEvent, "store cash_001");
  // A second press while the first purchase is open must not need a second cancel.
  Hub().StoreBuy(1);
  player.Play("until node sheetCancelButton 1 \n tap node sheetCancelButton \n until node storeButton 1");

  // This manager has not been initialized, so Buy ends in a notice instead of a sheet.
  IAPManager notReady;
  notReady.Buy("cash_001");
  player.Play("wait 1 \n tap node noticePop/okButton \n until node storeButton 1");
}

TEST_F(Purchases, OneThatTheServerRefusesGrantsNothing) {
  const int cash = Account().cash;
  IAPManager::Instance->ProcessPurchase({.productId = "pack_001", .transactionId = "1", .receipt = "forged"});
  player.Play("until \"결제에 문제가 생겼습니다.\" 1");
  EXPECT_EQ(User().heart, CharEnum::ZeroCost);
  EXPECT_EQ(Account().cash, cash);
}

TEST_F(Purchases, AHeartPackagePaysWhatItsRowPromised) {
  AddSlime(20, 200);
  // The promise is read before buying. The slimes added above lift it over PackageCost, so a flat
  // payment of that amount would fail the test.
  const std::string promised = Hub().ReturnPackageDesc(2, 1);
  Buy(2);
  EXPECT_EQ(User().heart.text(), promised);
  EXPECT_TRUE(User().heart > CharEnum::PackageCost);
  EXPECT_EQ(lastEvent, "pack pack_003 success");
}

TEST_F(Purchases, ThePreRegistrationWindowWaitsForTheEndOfTheTutorial) {
  Hub().mTutorial = true;
  Platform::Instance->purchases.Grant("pre_001");
  player.Wait(1);
  EXPECT_TRUE(Hub().mPreRewardPop->showReady && !Hub().mPreRewardPop->isShow);
  Hub().mPreRewardPop->Show();
  player.Play("until \"보석 300\" 1");
  EXPECT_FALSE(Hub().mPreRewardPop->showReady);
}

TEST(Receipts, APayloadsPurchaseDataIsReadFromTheTextThatWasSigned) {
  // The purchase data is JSON held as a string inside JSON. The text is kept character for
  // character beside the parsed form, since a signature holds just for the exact text.
  const auto payload =
      GooglePayloadData::FromJson(R"({"json":"{\"purchaseTime\":1700000000000}","signature":"s"})");
  EXPECT_EQ(payload.JsonData.purchaseTime, 1'700'000'000'000);
  EXPECT_EQ(payload.json, R"({"purchaseTime":1700000000000})");

  const auto purchase =
      GooglePurchase::FromJson(R"({"Payload":"{\"receipt\":\"{\\\"purchaseState\\\":2}\"}"})");
  EXPECT_EQ(purchase.PayloadData.JsonData.purchaseState, 2);
}

}  // namespace
}  // namespace pluvenna
