// Rewarded ads. Owned by Platform. Main thread only; events arrive inside Poll.
//
// On a desktop an ad is a placeholder card that counts down and can be closed early. The card is plain
// state here, and content/ draws it. A watched ad goes: opening, covering(true), earnedReward, closed,
// covering(false).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/handle.h"
#include "base/signal.h"

namespace pluvenna {

class AdService;
class MainThreadQueue;

// One ad, good for one showing. Its owner may destroy it at any time, even from one of its own events.
class RewardedAd : public Tracked {
 public:
  RewardedAd(AdService& service, std::string unitId) : service(service), unitId(std::move(unitId)) {}

  void Load();
  bool IsLoaded() const { return ready; }
  void Show();

  Signal<> loaded;
  Signal<const std::string&> failedToLoad;
  Signal<> opening;
  Signal<const std::string&> failedToShow;
  Signal<> earnedReward;
  Signal<> closed;

 private:
  friend class AdService;

  AdService& service;
  std::string unitId;
  bool ready = false;
};

// The listener of a second ad service, which goes by the names of placements. A desktop has no such service.
class NamedAdListener {
 public:
  enum class ShowResult { Failed, Skipped, Finished };

  virtual void OnAdsReady(std::string_view /*placementName*/) {}
  virtual void OnAdsError(std::string_view /*message*/) {}
  virtual void OnAdsStarted(std::string_view /*placementName*/) {}
  virtual void OnAdsFinished(std::string_view placementName, ShowResult result) = 0;

 protected:
  ~NamedAdListener() = default;
};

struct AdCard {
  // Counts down to zero, when the reward is earned.
  float secondsLeft = 0;
  bool rewardEarned = false;
};

class AdService {
 public:
  static constexpr float kAdSeconds = 5;

  AdService(MainThreadQueue& mainThread, const Clock& clock) : mainThread(mainThread), clock(clock) {}

  // Loads fail before this is called.
  void Initialize(std::function<void()> completion = {});

  // The card on screen, or null.
  const AdCard* Card() const { return showing ? &showing->card : nullptr; }
  // The card's close button.
  void CloseCard();

  // Counts the card down by the clock, since the game's own time stands still behind an ad.
  void Poll();

  // For tests: whether there are ads to load and show.
  void SetAvailable(bool on) { available = on; }

  // The card has come up (true) or gone (false). The application is paused in between.
  Signal<bool> covering;

 private:
  friend class RewardedAd;

  struct Showing {
    Handle<RewardedAd> ad;
    DateTime start;
    AdCard card;
  };

  void FinishLoading(RewardedAd& ad) const;
  void Open(RewardedAd& ad);
  void Close();

  MainThreadQueue& mainThread;
  const Clock& clock;
  std::optional<Showing> showing;
  bool initialized = false;
  bool available = true;
};

}  // namespace pluvenna
