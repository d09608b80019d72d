/*
 * Runs a placeholder ad from loading to closing. Load, Show and CloseCard post their work to the
 * main thread queue, so their events do not fire inside the call. Open sets up the single Showing,
 * Poll counts it down and Close clears it.
 */
#include "platform/ad_service.h"

#include <algorithm>

#include "platform/main_thread_queue.h"

namespace pluvenna {

void RewardedAd::Load() {
  service.mainThread.Post(Owned(*this, [this] { service.FinishLoading(*this); }));
}

void RewardedAd::Show() {
  service.mainThread.Post(Owned(*this, [this] { service.Open(*this); }));
}

void AdService::Initialize(std::function<void()> completion) {
  initialized = true;
  if (completion) mainThread.Post(std::move(completion));
}

void AdService::CloseCard() {
  // The button is pressed in the middle of a frame, and events belong at the start of one.
  if (showing) mainThread.Post([this] { Close(); });
}

void AdService::Poll() {
  if (!showing || showing->card.rewardEarned) return;
  const auto watched = static_cast<float>((clock.UtcNow() - showing->start).TotalSeconds());
  // After 2 seconds 3 are left; after 7 the result is held at 0, and a clock that was set back
  // cannot raise it above 5.
  showing->card.secondsLeft = std::clamp(kAdSeconds - watched, 0.0f, kAdSeconds);
  if (showing->card.secondsLeft > 0) return;
  // Set before the event, so the reward is given once per showing. The card stays up until Close.
  showing->card.rewardEarned = true;
  if (showing->ad) showing->ad->earnedReward();
}

void AdService::FinishLoading(RewardedAd& ad) const {
  ad.ready = initialized && available && !ad.unitId.empty();
  if (ad.ready) {
    ad.loaded();
  } else {
    ad.failedToLoad("No ad is available");
  }
}

void AdService::Open(RewardedAd& ad) {
  // A double press asks twice for the ad that is already up.
  if (showing && showing->ad == &ad) return;
  if (showing || !ad.ready || !available) {
    ad.failedToShow("The ad cannot be shown now");
    return;
  }
  // One load allows one showing, so the ad must be loaded again before the next.
  ad.ready = false;
  showing = Showing{.ad = &ad, .start = clock.UtcNow(), .card = {.secondsLeft = kAdSeconds}};
  ad.opening();
  covering(true);
}

void AdService::Close() {
  // Two presses of the button can queue two calls; the second finds nothing to close.
  if (!showing) return;
  const Handle<RewardedAd> ad = showing->ad;
  // Cleared before the events, so a listener of `closed` already finds no card. If the ad has been
  // destroyed, `covering` still reports the end.
  showing.reset();
  if (ad) ad->closed();
  covering(false);
}

}  // namespace pluvenna
