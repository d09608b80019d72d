// How the bot earns: heart bubbles, skills, ads, pictures, and every reward that waits to be claimed.
#pragma once

namespace pluvenna {

class Hands;

class Gatherer {
 public:
  explicit Gatherer(Hands& hands) : hands(hands) {}

  // Attendance and the away reward, which greet a player who comes back, and the mailbox.
  void TakeGreetings(bool withAd);

  // Only of the slimes whose reward is worth the taps.
  void CollectHearts();

  static bool SkillIsReady();
  void UseSkill();

  void WatchAds();

  // Whether some slime was doing what its page of the photo book lacks.
  bool TakePicture();

  // Achievements, daily missions and photo-book tiers.
  void ClaimRewards();

 private:
  void WatchUpgradeAd(int row);
  void WatchGemAd();
  void EmptyMailbox();
  void ClaimAchievements();
  void ClaimPhotoTier();

  Hands& hands;
};

}  // namespace pluvenna
