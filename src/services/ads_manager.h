// The game's client of the rewarded-ad service. It keeps one ad loaded for each placement and grants nothing
// itself. One lives for the whole run of the application.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/single.h"

namespace pluvenna {

class RewardedAd;

class AdsManager : public Component, public Single<AdsManager> {
 public:
  enum Placement { kHeart, kCooltime, kStore, kAway, kHard, kPlacementCount };
  enum class ShowResult { Failed, Skipped, Finished };

  // Called at most once: with true when the reward is due, which is when the application resumes after the
  // ad; with false when no ad could be shown. An ad that is closed early calls nothing. Wrap it in Owned.
  using Callback = std::function<void(bool rewarded)>;

  // The ad units that the service has issued, by placement.
  std::array<std::string, kPlacementCount> unitIds{"heart", "cooltime", "store", "away", "hard"};
  // Rewards every request at once, as the ad-free pass does. For development.
  bool editor = false;

  AdsManager();
  ~AdsManager() override;

  // Loads every placement.
  void Initialize();

  void ShowHeartAd(Callback callback) { Show(kHeart, std::move(callback)); }
  void ShowCooltimeAd(Callback callback) { Show(kCooltime, std::move(callback)); }
  void ShowStoreAd(Callback callback) { Show(kStore, std::move(callback)); }
  void ShowAwayAd(Callback callback) { Show(kAway, std::move(callback)); }
  void ShowHardAd(Callback callback) { Show(kHard, std::move(callback)); }

  // For a second ad service, which reports by the placement's name. The callback stays pending.
  void OnSecondServiceFinished(std::string_view placementName, ShowResult result);

 private:
  struct Slot {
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
