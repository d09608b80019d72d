/*
 * Runs each placement through a cycle: Load prepares an ad, Show stores the caller's callback and
 * starts the ad, the ad's signals mark the reward as earned, and closing the ad loads the next
 * one. An earned reward waits in its slot until OnApplicationPause reports a resume. Awake has to
 * copy the unit names before Start loads the ads that use them.
 */
#include "services/ads_manager.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "platform/platform.h"
#include "services/deployment.h"
#include "services/security_manager.h"

namespace pluvenna {
namespace {

struct PlacementNames {
  std::string_view analyticsEvent;
  std::string_view secondService;
  // A desktop passes for Android, here as it does to the server.
  std::string AdUnits::*unit;
};

// Indexed by Placement, so the rows must keep the order of that enum: kStore is 2 and finds the
// third row.
constexpr std::array<PlacementNames, AdsManager::kPlacementCount> kNames{{
    {"ShowHeartAd", "heartReward", &AdUnits::unitHeartFreeAOS},
    {"ShowCooltimeAd", "cooltimeReward", &AdUnits::unitCooltimeFreeAOS},
    {"ShowStoreAd", "storeReward", &AdUnits::unitStoreAOS},
    {"ShowAwayAd", "awayReward", &AdUnits::unitAwayAOS},
    {"ShowHardAd", "hardReward", &AdUnits::unitHardAOS},
}};

constexpr int kAdFreePackage = 1;

}  // namespace

void AdsManager::Awake() {
  if (ClaimInstance()) GetNode().KeepAcrossScenes();
  for (int i = 0; i < kPlacementCount; ++i) slots[i].unit = DeploymentSettings().adUnits.*kNames[i].unit;
}

void AdsManager::Start() {
  Platform::Instance->ads.Initialize();
  initializeed = true;
  Initialize();
}

void AdsManager::Initialize() {
  for (int placement = 0; placement < kPlacementCount; ++placement) Load(static_cast<Placement>(placement));
}

void AdsManager::Load(Placement placement) {
  Slot& slot = slots[placement];
  slot.ad = std::make_unique<RewardedAd>(Platform::Instance->ads, slot.unit);
  // The load that follows a watched ad can fail before the resume, and must not cost the viewer the reward.
  const auto failed = [&slot](const std::string& /*reason*/) {
    if (!slot.success) Answer(slot, false);
  };
  if (placement == kHeart) slot.ad->loaded.Subscribe(*this, [&slot] { Log("HeartAdLoaded {}", slot.unit); });
  slot.ad->failedToLoad.Subscribe(*this, failed);
  slot.ad->failedToShow.Subscribe(*this, failed);
  slot.ad->earnedReward.Subscribe(*this, [&slot] { slot.success = true; });
  slot.ad->closed.Subscribe(*this, [this, placement] { Load(placement); });
  slot.ad->Load();
}

void AdsManager::Show(Placement placement, Callback callback) {
  if (editor) return callback(true);
  Analytics& analytics = Platform::Instance->analytics;
  const std::string event(kNames[placement].analyticsEvent);
  if (SecurityManager::Instance->SubscriptionRuns(kAdFreePackage)) {
    callback(true);
    return analytics.LogEvent(event + " free");
  }

  analytics.LogEvent(event);
  Slot& slot = slots[placement];
  slot.callback = std::move(callback);
  // A reward left over from an earlier ad must not pay for this request. The earlier callback, if
  // still pending, has just been replaced without an answer.
  slot.success = false;
  if (initializeed && slot.ad && slot.ad->IsLoaded()) {
    slot.ad->Show();
  } else {
    Answer(slot, false);
  }
}

void AdsManager::Answer(Slot& slot, bool rewarded) {
  // The slot is emptied before the call, so a second answer finds nothing, and a callback that
  // shows another ad for this placement does not have its new callback wiped.
  if (const Callback callback = std::exchange(slot.callback, nullptr)) callback(rewarded);
}

void AdsManager::OnApplicationPause(bool paused) {
  if (paused) return;
  for (Slot& slot : slots) {
    // Reading the flag also clears it, so the next resume does not pay again.
    if (std::exchange(slot.success, false)) Answer(slot, true);
  }
}

void AdsManager::OnAdsFinished(std::string_view placementName, ShowResult result) {
  // A name that matches none of the others counts as the last placement's.
  const auto named = std::find_if(kNames.begin(), kNames.end() - 1, [&](const PlacementNames& names) {
    return names.secondService == placementName;
  });
  const Callback callback = slots[named - kNames.begin()].callback;
  if (result == ShowResult::Finished && callback) callback(true);
}

}  // namespace pluvenna
