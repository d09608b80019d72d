/*
 * Earns for the bot by pressing the game's own buttons through `hands`, and keeps no state beyond
 * that reference. Game time runs on during every press, so the code holds references to live
 * records and reads a timer or a flag again after tapping. The free functions at the top only look
 * at the island and choose; the methods carry the choice out. UseSkill counts on SkillIsReady
 * having just said yes, while TakePicture looks for its own subject.
 */
#include "pace/gatherer.h"

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/speak_heart_ui.h"
#include "holders/data_manager.h"
#include "pace/hands.h"
#include "pace/outlook.h"
#include "screens/album/collection_button_ctrl.h"
#include "screens/album/collection_ui.h"
#include "screens/menu/skill_button_list.h"
#include "screens/menu/skill_ui.h"
#include "screens/menu/upgrade_level_list.h"
#include "screens/rewards/arch_list.h"
#include "screens/rewards/arch_ui.h"
#include "screens/rewards/attendance_pop.h"
#include "screens/rewards/away_pop.h"
#include "screens/rewards/pre_reward_pop.h"
#include "screens/settings/post_pop.h"
#include "screens/store/store_rows.h"
#include "screens/store/store_ui.h"
#include "services/security_manager.h"
#include "shell/result_pop.h"
#include "shell/top_ui.h"
#include "world/camera/camera_controller.h"
#include "world/photo/photo_mode_ctrl.h"

namespace pluvenna {
namespace {

// A bubble is left alone when its slime earns less than this share of all rewards.
constexpr double kLeastShare = 0.05;
// Counts the repeats after the first press, so a bubble gets at most 13. With 0.5 seconds to reach
// it and 0.25 for each press, a stubborn one costs 3.75 seconds.
constexpr int kMostTapsOnABubble = 12;

// The recharge is saved for a time when every skill has at least this share of its cooldown to run.
constexpr float kCooldownWorthAnAd = 0.5f;

// Spent anew on each bubble, on top of the time that the taps take.
constexpr float kSearchSeconds = 2;
constexpr float kMailSeconds = 3;
// Counted in played seconds from the start of the shutter loop, and applied only while nothing has
// been captured.
constexpr float kLongestPhotoMoment = 30;

// The strongest comes last in the table, and is used first.
std::optional<int> ReadySkill() {
  // One skill in use holds back the others, even those whose cooldown is over.
  if (Island().AnySkillInUse()) return std::nullopt;
  for (int skill = kSkillCount - 1; skill >= 0; --skill) {
    if (Account().skillLevel[skill] > 0 && Island().mUserInfoData.skillCooltime[skill] <= 0) return skill;
  }
  return std::nullopt;
}

// A skill that is not learned yet is passed over. With a cooldown of 600 seconds, at least 300
// must be left; a single learned skill below its share is enough to put the ad off.
bool RechargeIsWorthIt() {
  const std::vector<SkillBalanceData>& skills = DataManager::Instance->mSkillBalanceData;
  return std::all_of(skills.begin(), skills.end(), [](const SkillBalanceData& skill) {
    const float left = Island().mUserInfoData.skillCooltime[skill.index];
    return Account().skillLevel[skill.index] == 0 || left >= skill.coolTime * kCooldownWorthAnAd;
  });
}

// A ride is recognised by the slime's state and the ride's index alone. Any other slot also needs
// a photo timing other than END, and both the place and the activity must match.
bool IsPosingFor(const SlimeData& slime, const CollectionInfoData& slot) {
  if (slot.type == COLLECTION_TYPE::RIDES) {
    return slime.state == FSM::BD_PARENT_START && slime.buildIndex == slot.ridesIndex;
  }
  return slime.state == FSM::AC_ANIMATION && slime.photoTimingType != PHOTO_TIMING_TYPE::END &&
         slime.actIndex == slot.backgroundIndex && slime.animIndex == slot.activityIndex;
}

// Takes the first match in table order. A slot's position in `collectionData` is also its key in
// the photo book, so the two must keep the same order.
SlimeCtrl* MissingSubject() {
  for (const auto& [key, slime] : Island().mSlime.data) {
    const std::vector<CollectionInfoData>& slots =
        DataManager::Instance->mSlimeData[slime.index].collectionData;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
      if (IsPosingFor(slime, slots[slot]) && !HasPicture(slime.index, slot)) {
        return Island().mSlimeCtrl.at(key);
      }
    }
  }
  return nullptr;
}

// Presses those of a window's rows that show, whether or not they have anything to give.
template <class Row>
void TapEveryRow(Hands& hands, const Node& list) {
  // The result window is closed after each row, before the next one is pressed. TapAgain leaves
  // out the reaching time, so a row that opens no result costs 0.25 seconds.
  for (Row* row : list.GetAllInChildren<Row>()) {
    hands.TapAgain(row, &Row::Click);
    hands.Close(Island().mResultPop);
  }
}

}  // namespace

void Gatherer::TakeGreetings(bool withAd) {
  const GameManager& game = Island();
  if (game.mAttendancePop->isShow) TapEveryRow<AttendanceList>(hands, *game.mAttendancePop->parent);
  hands.Close(game.mAttendancePop);
  if (game.mAwayPop->isShow) {
    // With an ad the press only asks for it, so WatchAd has to follow to sit through the card and
    // close it.
    hands.Tap(game.mAwayPop, withAd ? &AwayPop::RewardAds : &AwayPop::Reward);
    if (withAd) hands.WatchAd();
  }
  hands.Close(game.mPreRewardPop);
  if (SecurityManager::Instance->mGameInfoData.postCount > 0) EmptyMailbox();
}

void Gatherer::EmptyMailbox() {
  const GameManager& game = Island();
  hands.Tap(game.mTopUi, &TopUi::SettingShow);
  hands.Tap(game.mSettingPop, &SettingPop::PostShow);
  hands.Wait(kMailSeconds);
  hands.Tap(game.mPostPop, &PostPop::AllReceive);
  hands.Close(game.mResultPop);
  hands.Tap(game.mPostPop, &PostPop::Close);
  hands.Close(game.mSettingPop);
}

void Gatherer::CollectHearts() {
  // Worked out once for the whole round. With a total of 1000, a slime that earns 40 is passed
  // over and one that earns 60 is tapped.
  const Cost least = Island().GetTotalRewardValue() * kLeastShare;
  for (const auto& [key, slime] : Island().mSlime.data) {
    if (slime.heartTimer > 0 || RewardOf(slime) < least) continue;
    hands.CloseMenu();
    hands.Wait(kSearchSeconds);
    SpeakHeartUi* const bubble = Island().mSpeakHeartUi.at(key);
    hands.Tap(bubble, &SpeakHeartUi::Click);
    // `slime` refers to the live record, so the loop notices when a press has set the timer above
    // zero, which counts as collected.
    for (int taps = 0; slime.heartTimer <= 0 && taps < kMostTapsOnABubble; ++taps) {
      hands.TapAgain(bubble, &SpeakHeartUi::Click);
    }
  }
}

bool Gatherer::SkillIsReady() { return ReadySkill().has_value(); }

void Gatherer::UseSkill() {
  hands.OpenMenu(MainUi::kSkillTab);
  // The skill is chosen after the menu has opened, since cooldowns run on meanwhile. With no skill
  // ready, `value()` throws.
  hands.Tap(Island().mSkillUi->mSkillList[ReadySkill().value()], &SkillButtonList::Click);
}

void Gatherer::WatchAds() {
  const UserInfoData& user = Island().mUserInfoData;
  if (user.upgradeCooltime[GameManager::kHeartPresent] <= 0) WatchUpgradeAd(GameManager::kHeartPresent);
  if (user.upgradeCooltime[GameManager::kCooldownPresent] <= 0 && RechargeIsWorthIt()) {
    WatchUpgradeAd(GameManager::kCooldownPresent);
  }
  if (user.cashAdsCooltime <= 0) WatchGemAd();
}

// `row` is one of the GameManager constants, which number the entries of `upgradeCooltime` and the
// buttons of `mUpgradeList` alike.
void Gatherer::WatchUpgradeAd(int row) {
  hands.OpenMenu(MainUi::kSkillTab);
  hands.Tap(Island().mSkillUi->mUpgradeList[row], &UpgradeLevelList::Click);
  hands.WatchAd();
}

void Gatherer::WatchGemAd() {
  const GameManager& game = Island();
  hands.Tap(game.mTopUi, &TopUi::StoreShow);
  hands.Tap(game.mStoreUi, &StoreUi::TabClick, StoreUi::kCashTab);
  // The ad is expected on the first row of the gem tab, so the tab must be chosen before this
  // press.
  hands.Tap(game.mStoreUi->mOrderList.front(), &StoreList::Click);
  hands.WatchAd();
  hands.Close(game.mResultPop);
  hands.Close(game.mStoreUi);
}

// True means that a subject was found and tried, even if time ran out without a picture.
bool Gatherer::TakePicture() {
  SlimeCtrl* const subject = MissingSubject();
  if (!subject) return false;
  const GameManager& game = Island();
  PhotoModeCtrl* const viewfinder = game.mPhotoModeCtrl;
  hands.CloseMenu();
  hands.Tap(subject, &SlimeCtrl::TouchDown);
  if (game.mCollectionButtonCtrl->GetNode().ActiveSelf()) {
    hands.Tap(game.mCollectionButtonCtrl, &CollectionButtonCtrl::Click);
  }
  // The shutter ignores a press until the moment has come, and the close button returns with the outcome.
  for (const double began = hands.SecondsPlayed(); viewfinder->isShow;) {
    // Before a capture only the time limit ends the attempt; after one, the close button's return
    // does. A press takes 0.75 seconds, so without a capture the shutter is pressed up to 41
    // times: the last begins at exactly 30 seconds, which is not yet over the limit.
    const bool done = viewfinder->isCapture ? viewfinder->closeObj->ActiveSelf()
                                            : hands.SecondsPlayed() - began > kLongestPhotoMoment;
    hands.Tap(viewfinder, done ? &PhotoModeCtrl::Close : &PhotoModeCtrl::Cature);
  }
  hands.Tap(CameraController::Instance, &CameraController::SlimeFocusEnd);
  return true;
}

void Gatherer::ClaimRewards() {
  ClaimAchievements();
  ClaimPhotoTier();
}

void Gatherer::ClaimAchievements() {
  const GameManager& game = Island();
  ArchUi* const window = game.mArchUi;
  hands.Tap(game.mTopUi, &TopUi::ArchShow);
  hands.Tap(window, &ArchUi::TabClick, ArchUi::kTotalTab);
  hands.Tap(window, &ArchUi::TotalReward);
  hands.Close(game.mResultPop);
  // The daily tab is left out once the day's total has been marked as claimed. Until then its rows
  // are pressed first and the total last.
  if (!Account().achieveDaySuccess) {
    hands.Tap(window, &ArchUi::TabClick, ArchUi::kDailyTab);
    TapEveryRow<ArchList>(hands, *window->parent[ArchUi::kDailyTab]);
    hands.Tap(window, &ArchUi::TotalDayReward);
    hands.Close(game.mResultPop);
  }
  hands.Close(window);
}

void Gatherer::ClaimPhotoTier() {
  const std::vector<CollectionListData>& tiers = DataManager::Instance->mCollectionBalanceData.data;
  const int tier = Account().collectionLevel;
  // `collectionLevel` is the index of the next tier: at level 2 the pictures must reach
  // `tiers[2].value`. The bounds check has to come first, because the level equals the size once
  // the last tier is claimed. One call claims one tier.
  if (tier >= std::ssize(tiers) || PictureCount() < tiers[tier].value) return;
  const GameManager& game = Island();
  hands.Tap(game.mTopUi, &TopUi::CollectionShow);
  hands.Tap(game.mCollectionUi, &CollectionUi::Reward);
  hands.Close(game.mCollectionUi);
}

}  // namespace pluvenna
