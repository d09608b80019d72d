/*
 * Tests the simulated platform services: ads, purchases, sign-in, notifications, push and
 * analytics. Their events are gathered in a journal and compared frame by frame, with time moved
 * by a stepped clock instead of real waiting. Services queue their events until the platform is
 * polled, so a test acts first and then reads the outcome from the next frame. Rebuilding the
 * platform over the same folder stands for a relaunch and shows what was kept on disk.
 */
#include <gmock/gmock.h>

#include "base/crypto.h"
#include "base/json.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace pluvenna {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ServicesTest : public testing::Test, public Tracked, public StoreListener {
 protected:
  ServicesTest() { Relaunch(); }

  // `emplace` destroys the old platform before it builds the new one, so the two never share the
  // folder. The clock and the folder live on, and anything else that survives must have been read
  // back from disk.
  void Relaunch() { platform.emplace(PlatformOptions{.dataFolder = folder.Path()}, clock); }

  // Lets time pass, and returns what happened in the frame that follows.
  std::vector<std::string> Frame(double seconds = 0) {
    clock.Advance(TimeSpan::FromSeconds(seconds));
    platform->Poll();
    // Takes the journal and leaves it empty, so each expectation sees only the events since the
    // last frame.
    return std::exchange(journal, {});
  }

  auto Note(std::string event) {
    // Accepts and ignores whatever arguments an event carries, so one helper fits events of
    // different signatures.
    return [this, event](auto&&...) { journal.push_back(event); };
  }

  void LoadAd() {
    // Replaces the ad that was held before, which is destroyed here. The handlers are attached
    // before `Load`, so no event of the new ad can be missed.
    ad = std::make_unique<RewardedAd>(platform->ads, "unit");
    ad->loaded.Subscribe(*this, Note("loaded"));
    ad->failedToLoad.Subscribe(*this, Note("failedToLoad"));
    ad->opening.Subscribe(*this, Note("opening"));
    ad->failedToShow.Subscribe(*this, Note("failedToShow"));
    ad->earnedReward.Subscribe(*this, Note("earned"));
    ad->closed.Subscribe(*this, Note("closed"));
    ad->Load();
  }

  void ShowAd() {
    platform->ads.covering.Subscribe(*this, [this](bool on) { journal.push_back(on ? "pause" : "resume"); });
    platform->ads.Initialize();
    LoadAd();
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_THAT(Frame(), ElementsAre("loaded"));
    ad->Show();
    ASSERT_THAT(Frame(), ElementsAre("opening", "pause"));
  }

  void OpenStore() { platform->purchases.Initialize(*this, *this, {"gems"}); }

  void OnInitialized(PurchaseService&) override { journal.push_back("ready"); }
  void OnInitializeFailed(const std::string& reason) override { journal.push_back(reason); }
  void OnPurchaseFailed(const std::string&, const std::string& reason) override { journal.push_back(reason); }
  PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) override {
    journal.push_back("bought " + purchase.productId);
    delivered = purchase;
    // Answering pending leaves the purchase open until a test confirms it with the copy in
    // `delivered`, which is what lets it come back after a relaunch.
    return PurchaseProcessingResult::Pending;
  }

  TempFolder folder;
  SteppedClock clock;
  std::optional<Platform> platform;
  std::unique_ptr<RewardedAd> ad;
  Purchase delivered;
  std::vector<std::string> journal;
};

TEST_F(ServicesTest, AWatchedAdEarnsItsRewardBeforeTheGameResumes) {
  ShowAd();
  // One second short of the full length nothing has happened yet and the card shows 1 second left;
  // the next second earns the reward while the ad is still on screen.
  EXPECT_THAT(Frame(AdService::kAdSeconds - 1), IsEmpty());
  EXPECT_FLOAT_EQ(platform->ads.Card()->secondsLeft, 1);
  EXPECT_THAT(Frame(1), ElementsAre("earned"));
  platform->ads.CloseCard();
  // The second close must have no effect: one `closed` and one `resume` follow.
  platform->ads.CloseCard();
  EXPECT_THAT(Frame(1), ElementsAre("closed", "resume"));
  EXPECT_EQ(platform->ads.Card(), nullptr);

  // An ad can be shown only once, so the used one reports a failure.
  ad->Show();
  EXPECT_THAT(Frame(), ElementsAre("failedToShow"));
}

TEST_F(ServicesTest, AnAdClosedEarlyEarnsNothingAndMayBeReplacedAsItCloses) {
  ShowAd();
  // The handler replaces the ad from inside its own `closed` event, so the old ad is destroyed
  // while that event is still being delivered.
  ad->closed.Subscribe(*this, [this] { LoadAd(); });
  platform->ads.CloseCard();
  EXPECT_THAT(Frame(1), ElementsAre("closed", "resume"));
  // The replacement's load is still pending and now fails. The wait covers a full ad length, so a
  // reward from the ad closed early would show up here too.
  platform->ads.SetAvailable(false);
  EXPECT_THAT(Frame(AdService::kAdSeconds), ElementsAre("failedToLoad"));
}

TEST_F(ServicesTest, APurchaseIsSignedAndComesBackUntilItIsConfirmed) {
  OpenStore();
  platform->purchases.InitiatePurchase("gems");
  EXPECT_EQ(platform->purchases.SheetProduct(), "gems");
  platform->purchases.AcceptSheet();
  // Accepting twice must still buy once.
  platform->purchases.AcceptSheet();
  EXPECT_THAT(Frame(), ElementsAre("ready", "bought gems"));

  Relaunch();
  OpenStore();
  EXPECT_THAT(Frame(), ElementsAre("ready", "bought gems"));
  // The receipt is JSON nested in strings: its `Payload` is text that holds `json`, the order, and
  // `signature`. The signature covers the exact text of the order, so the check uses the string as
  // received, not a parsed and rewritten one.
  const Json payload = Json::Parse(Json::Parse(delivered.receipt).Find("Payload")->AsString());
  const std::string order = payload.Find("json")->AsString();
  EXPECT_EQ(Json::Parse(order).Find("productId")->AsString(), "gems");
  EXPECT_TRUE(VerifySignature(platform->purchases.PublicKey(), order, payload.Find("signature")->AsString()));

  platform->purchases.ConfirmPendingPurchase(delivered);
  // Once confirmed, the purchase must not be delivered at the next launch.
  Relaunch();
  OpenStore();
  EXPECT_THAT(Frame(), ElementsAre("ready"));
}

TEST_F(ServicesTest, EveryPurchaseThatDoesNotHappenIsReported) {
  OpenStore();
  platform->purchases.InitiatePurchase("unknown");
  // The first request for gems opens the sheet, so the second finds a purchase under way and is
  // refused. Cancelling then ends the first, which gives three failures in the order they arose.
  platform->purchases.InitiatePurchase("gems");
  platform->purchases.InitiatePurchase("gems");
  platform->purchases.CancelSheet();
  EXPECT_THAT(Frame(),
              ElementsAre("ready", "ProductUnavailable", "ExistingPurchasePending", "UserCancelled"));
  EXPECT_EQ(platform->purchases.SheetProduct(), std::nullopt);
}

TEST_F(ServicesTest, SignInIsUnavailableUnlessTheDeviceHasAnAccount) {
  SignInService& signIn = platform->signIn;
  const auto authenticated = [this](bool success) { journal.push_back(success ? "in" : "out"); };
  const auto signedIn = [this](const SignInResult& result) {
    journal.push_back(result.status == SignInStatus::Succeeded ? result.user.userId : "refused");
  };
  // Without an account both calls still answer, so a caller waiting on the callback is never left
  // hanging.
  signIn.Activate();
  signIn.Authenticate(authenticated);
  signIn.SignInWithCredential(signIn.ServerAuthCode(), signedIn);
  EXPECT_THAT(Frame(), ElementsAre("out", "refused"));

  signIn.SetAccount({"player", "Player"});
  signIn.Authenticate(authenticated);
  // Having an account is not enough: a code that the service did not issue is refused.
  signIn.SignInWithCredential("forged", signedIn);
  signIn.SignInWithCredential(signIn.ServerAuthCode(), signedIn);
  EXPECT_THAT(Frame(), ElementsAre("in", "refused", "player"));
}

TEST_F(ServicesTest, ANotificationShowsInTheBackgroundUnlessCancelled) {
  NotificationService& notifications = platform->notifications;
  notifications.RegisterChannel({.id = "away"});
  // Due at 10 seconds, so it would show up in the check at 59 seconds if the cancellation had
  // missed it. The second one is sent after `CancelAll` and is not touched by it.
  notifications.Send({.title = "cancelled", .fireTime = clock.Now().AddSeconds(10)}, "away");
  notifications.CancelAll();
  notifications.Send({.title = "due", .fireTime = clock.Now().AddSeconds(60)}, "away");
  Frame(59);
  EXPECT_THAT(notifications.Shown(), IsEmpty());

  // Moves the clock directly instead of through `Frame`, which would poll as if the game were in
  // the foreground. This second brings the time to 60, just when the notification is due.
  clock.Advance(TimeSpan::FromSeconds(1));
  platform->PollInBackground();
  ASSERT_THAT(notifications.Shown(), SizeIs(1));
  EXPECT_EQ(notifications.Shown()[0].title, "due");
  EXPECT_THAT(notifications.Scheduled(), IsEmpty());
}

TEST_F(ServicesTest, PushKeepsItsSwitchAndTopicsAndAnnouncesTheTokenOnce) {
  platform->push.SetTokenRegistrationEnabled(false);
  platform->push.Subscribe("kept");
  platform->push.Subscribe("left");
  platform->push.Unsubscribe("left");
  Relaunch();
  EXPECT_TRUE(platform->push.IsSubscribed("kept"));
  EXPECT_FALSE(platform->push.IsSubscribed("left"));

  platform->push.tokenReceived.Subscribe(*this, Note("token"));
  // The switch was turned off before the relaunch, so silence here shows that it was stored.
  // Turning it on announces the token in one frame and not again in the next.
  EXPECT_THAT(Frame(), IsEmpty());
  platform->push.SetTokenRegistrationEnabled(true);
  EXPECT_THAT(Frame(), ElementsAre("token"));
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(ServicesTest, TheAnalyticsLogStaysBounded) {
  const std::string event(1000, 'e');
  // Writes at least four times the size limit, so old events must have been dropped for both files
  // to stay small. The bound leaves room for two events above the limit.
  for (std::uintmax_t written = 0; written < 4 * Analytics::kFileBytes; written += event.size()) {
    platform->analytics.LogEvent(event);
  }
  for (const char* name : {"analytics.log", "analytics.log.old"}) {
    EXPECT_LT(file_size(folder.Path() / name), Analytics::kFileBytes + 2 * event.size());
  }
}

}  // namespace
}  // namespace pluvenna
