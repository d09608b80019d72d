// What each row of the achievements screen says. Whether a level is reached is the hub's to decide.
#include "core/game_manager.h"
#include "data/string_data.h"
#include "holders/data_manager.h"
#include "screens/arch_list.h"
#include "screens/arch_ui.h"
#include "services/security_manager.h"
#include "shell/vell_text.h"

namespace pluvenna {
namespace {

// Draws the description and the bar of an achievement's row for the level, counted from 0, that comes next.
using RowFunction = void (*)(const ArchList& row, const GameManager& game, int level);

// The cast keeps the fraction: 3 of 4 gives 0.75, where integer division would give 0. The value
// is not capped, so 12 of 10 passes on 1.2 and the text 12/10.
void ShowRatio(const ArchList& row, int value, int target) {
  row.ShowProgress(static_cast<float>(value) / target, Format("{0}/{1}", value, target));
}

void ShowCount(const ArchList& row, int value, int target) {
  SingleFormat(row.desc, row.Record().koDesc, target);
  ShowRatio(row, value, target);
}

// Draws a yes-or-no goal as a count: the test's result becomes 0 or 1, and the bar reads 0/1 or
// 1/1. DrawAchievement counts claimable levels with the same test, so the bar and the button
// agree.
void ShowUnlock(const ArchList& row, const GameManager& game, int level, const std::string& name) {
  MultiFormat(row.desc, row.Record().koDesc, name);
  ShowRatio(row, game.IsArchTargetMet(row.Record().type, level), 1);
}

// The level is itself the index of the slime kind. DrawAchievement calls only below the record's
// `maxLevel`, so that value must not exceed the number of kinds. BgOpen depends on the same rule
// for the island's pieces.
void SlimeOpen(const ArchList& row, const GameManager& game, int level) {
  ShowUnlock(row, game, level, DataManager::Instance->mSlimeData[level].koName);
}

// One achievement level stands for a pair, a kind and the level it has to reach, and the hub
// splits it. A kind without a record counts as level 0.
void SlimeLevel(const ArchList& row, const GameManager& game, int level) {
  const int kind = GameManager::GetArchSlimeLevelIndex(level);
  const int target = GameManager::GetArchSlimeLevelValue(level);
  const SlimeData* const slime = game.mSlime.data.Find(KeyOf(kind));
  MultiFormat(row.desc, row.Record().koDesc, DataManager::Instance->mSlimeData[kind].koName, target);
  ShowRatio(row, slime ? slime->level : 0, target);
}

void SlimeTotalLevel(const ArchList& row, const GameManager& game, int level) {
  ShowCount(row, game.GetSlimeTotalLevel(), GameManager::GetArchSlimeTotalLevelValue(level));
}

void BgOpen(const ArchList& row, const GameManager& game, int level) {
  ShowUnlock(row, game, level, DataManager::Instance->mBackgroundData[level].koName);
}

void SlimeAction(const ArchList& row, const GameManager& game, int level) {
  ShowCount(row, game.mUserInfoData.slimeActionCount, GameManager::GetSlimeActionTargetCount(level));
}

// Measured against the same targets as SlimeAction.
void SlimeRides(const ArchList& row, const GameManager& game, int level) {
  ShowCount(row, game.mUserInfoData.slimeRidesCount, GameManager::GetSlimeActionTargetCount(level));
}

void AdsCount(const ArchList& row, const GameManager& game, int level) {
  ShowCount(row, game.mUserInfoData.adsCount, GameManager::GetArchAdsCount(level));
}

void SkillCount(const ArchList& row, const GameManager& game, int level) {
  ShowCount(row, game.mUserInfoData.skillCount, GameManager::GetArchSkillCount(level));
}

// The bar counts groups: a true ratio would stay empty until the last moment.
void HeartCount(const ArchList& row, const GameManager& game, int level) {
  // With `digit` at 2 against a target's 4, the bar stands at half whatever else the two amounts
  // hold. The text gives both amounts.
  const Cost& hearts = game.mUserInfoData.heart;
  const Cost target = GameManager::GetArchHeartCount(level);
  SingleFormat(row.desc, row.Record().koDesc, target.text());
  row.ShowProgress(static_cast<float>(hearts.digit) / target.digit, hearts.text() + "/" + target.text());
}

// In the order of ARCH_TYPE.
constexpr RowFunction kRowFunctions[] = {SlimeOpen,  SlimeLevel, SlimeTotalLevel, BgOpen,    SlimeAction,
                                         SlimeRides, AdsCount,   SkillCount,      HeartCount};

// The count is the size of what is stored under the mission; no separate counter is read.
int EventsToday(int mission) { return std::ssize(GameManager::Instance->mUserInfoData.achieveDay[mission]); }

}  // namespace

// The claimed level comes from the account, the progress from the game's own records. The gap
// between the two is what can be claimed, and it is the return value.
int ArchUi::DrawAchievement(ArchList& row) {
  const GameManager& game = *GameManager::Instance;
  const ArchBalanceData& record = row.Record();
  const int* const claimed = SecurityManager::Instance->mSecurityData.achieve.Find(KeyOf(record.index));
  // No entry, or a negative one, counts as nothing claimed.
  const int level = claimed ? std::max(*claimed, 0) : 0;

  if (level >= record.maxLevel) {
    MultiFormat(row.title, "LV.MAX {0}", record.koName);
    row.desc->SetText(StringData::ARCH_FINISH);
    row.ShowProgress(1, StringData::MAX);
    row.ShowFinished(StringData::MAX);
    return 0;
  }

  // Walks up from the claimed level to the first target not met. With 2 levels claimed and the
  // targets at 2, 3 and 4 met but not at 5, it stops at 5 and the result is 3. A met target behind
  // an unmet one is not counted.
  int firstUnreached = level;
  while (firstUnreached < record.maxLevel && game.IsArchTargetMet(record.type, firstUnreached))
    ++firstUnreached;
  MultiFormat(row.title, "LV.{0} {1}", level + 1, record.koName);
  // The type is the index, with no bounds test. A new type needs its function at the matching
  // place in `kRowFunctions`.
  kRowFunctions[static_cast<int>(record.type)](row, game, level);
  row.ShowReward(record.Reward(), firstUnreached > level);
  return firstUnreached - level;
}

// An entry alone is not enough: its `success` must be set as well.
bool ArchUi::MissionClaimed(int index) {
  const AchieveData* const state = SecurityManager::Instance->mSecurityData.achieveDay.Find(KeyOf(index));
  return state && state->success;
}

void ArchUi::DrawMission(ArchList& row) {
  const ArchBalanceData& record = row.Record();
  const bool claimed = MissionClaimed(record.index);
  // In a daily record `maxLevel` is the number of events asked for, not a level.
  const int target = record.maxLevel;
  // A claimed mission shows as full whatever has been counted. Otherwise the count is capped, so 7
  // events of 5 read 5/5, and the cap is what lets `count == target` below stand for "done".
  const int count = claimed ? target : std::min(EventsToday(record.index), target);

  row.title->SetText(record.koName);
  SingleFormat(row.desc, record.koDesc, target);
  row.ShowProgress(static_cast<float>(count) / target, Format("{0:#,##0}/{1:#,##0}", count, target));
  claimed ? row.ShowFinished(StringData::COMPLETE) : row.ShowReward(record.Reward(), count == target);
}

// DrawMission has to come first: it fills the whole row, and the last line here then replaces only
// the reward. A claimed mission returns before that and keeps its finished look.
void ArchUi::DaySlimeTotalLevel(int index) {
  ArchList& row = *mDayList.at(index);
  DrawMission(row);
  if (MissionClaimed(index)) return;
  const DataManager& data = *DataManager::Instance;
  const bool reached = EventsToday(index) >= row.Record().maxLevel;
  row.ShowReward((reached ? data.mArchDayFinishData : data.mArchBalanceData[index]).Reward(), reached);
}

}  // namespace pluvenna
