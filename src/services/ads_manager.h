// The game's client of the rewarded-ad service. It keeps one ad loaded for each placement and grants nothing
// itself. One lives for the whole run of the application.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/single.h"
#include "platform/ad_service.h"

namespace pluvenna {

class AdsManager : public Component, public Single<AdsManager>, public NamedAdListener {
 public:
  enum Placement { kHeart, kCooltime, kStore, kAway, kHard, kPlacementCount };

  // Called at most once: with true when the reward is due, which is when the application resumes after the
  // ad; with false when no ad could be shown. An ad that is closed early calls nothing. Wrap it in Owned.
  using Callback = std::function<void(bool rewarded)>;

  // Rewards every request at once, as the ad-free pass does. For development.
  bool editor = false;

  // Loads every placement.
  void Initialize();

  // Each drops the placement's ad and loads a new one.
  void HeartAdLoad() { Load(kHeart); }
  void CooltimeAdLoad() { Load(kCooltime); }
  void StoreAdLoad() { Load(kStore); }
  void AwayAdLoad() { Load(kAway); }
  void HardAdLoad() { Load(kHard); }

  void ShowHeartAd(Callback callback) { Show(kHeart, std::move(callback)); }
  void ShowCooltimeAd(Callback callback) { Show(kCooltime, std::move(callback)); }
  void ShowStoreAd(Callback callback) { Show(kStore, std::move(callback)); }
  void ShowAwayAd(Callback callback) { Show(kAway, std::move(callback)); }
  void ShowHardAd(Callback callback) { Show(kHard, std::move(callback)); }

  // Rewards an ad that was watched to its end. The callback stays pending.
  void OnAdsFinished(std::string_view placementName, ShowResult result) override;

 private:
  struct Slot {
    std::string unit;
    std::unique_ptr<RewardedAd> ad;
    Callback callback;
    // The viewer has earned the reward, and the application has yet to resume.
    bool success = false;
  };

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void Load(Placement placement);
  void Show(Placement placement, Callback callback);
  static void Answer(Slot& slot, bool rewarded);

  std::array<Slot, kPlacementCount> slots;
  bool initializeed = false;
};

}  // namespace pluvenna
