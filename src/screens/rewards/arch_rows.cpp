// What each row of the achievements screen says. Whether a level is reached is the hub's to decide.
#include <algorithm>
#include <array>

#include "core/game_manager.h"
#include "data/string_data.h"
#include "holders/data_manager.h"
#include "screens/rewards/arch_list.h"
#include "screens/rewards/arch_ui.h"
#include "services/security_manager.h"
#include "shell/vell_text.h"

namespace pluvenna {
namespace {

const GameManager& Hub() { return *GameManager::Instance; }

// The size of the list can pass the mission's target; DrawMission caps it for the bar.
int EventsToday(int mission) { return std::ssize(Hub().mUserInfoData.achieveDay[mission]); }

int ClaimedLevels(int achievement) {
  // No entry means nothing claimed yet. A negative value is raised to 0, since the result is used
  // as a level index into targets and records.
  const int* const claimed = SecurityManager::Instance->mSecurityData.achieve.Find(KeyOf(achievement));
  return claimed ? std::max(*claimed, 0) : 0;
}

void ShowRatio(const ArchList& row, int value, int target) {
  // The cast keeps the division from being done in integers: 3 of 10 must fill 0.3 of the bar, not
  // 0.
  row.ShowProgress(static_cast<float>(value) / target, Format("{0}/{1}", value, target));
}

}  // namespace

// `index` is the row's position, while the record's type picks the drawer, so the balance data may
// list the kinds in any order. `at` throws for a type past the end of the table.
void ArchUi::DrawAchievement(int index) {
  // In the order of ARCH_TYPE.
  constexpr std::array kRowFunctions{&ArchUi::SlimeOpen, &ArchUi::SlimeLevel,  &ArchUi::SlimeTotalLevel,
                                     &ArchUi::BgOpen,    &ArchUi::SlimeAction, &ArchUi::SlimeRides,
                                     &ArchUi::AdsCount,  &ArchUi::SkillCount,  &ArchUi::HeartCount};
  (this->*kRowFunctions.at(static_cast<std::size_t>(mOrderList[index]->Record().type)))(index);
}

// Counts the reached levels from the first unclaimed one up to the first whose target is not met.
// With 3 levels claimed, targets 3 and 4 met and 5 not, `unreached` stops at 5: the row has 2
// levels to claim, and at 10 cash a level it adds 20 to totalCash. The row itself shows LV.4 and
// offers one level's 10 cash.
void ArchUi::DrawLevels(int index, ARCH_TYPE type, const LevelDrawer& drawNext) {
  ArchList& row = *mOrderList[index];
  const ArchBalanceData& record = row.Record();
  const int level = ClaimedLevels(index);
  int unreached = level;
  while (unreached < record.maxLevel && Hub().IsArchTargetMet(type, unreached)) ++unreached;
  totalLevel[index] = unreached - level;
  totalCheck[index] = unreached > level;
  totalCash += totalLevel[index] * record.Reward();

  // A finished achievement has added 0 to the sums above, because the loop stops at maxLevel at
  // once. Returning here also keeps drawNext from asking for a level past the last.
  if (level >= record.maxLevel) {
    MultiFormat(row.title, "LV.MAX {0}", record.koName);
    row.desc->SetText(StringData::ARCH_FINISH);
    row.ShowProgress(1, StringData::MAX);
    return row.ShowFinished(StringData::MAX);
  }
  MultiFormat(row.title, "LV.{0} {1}", level + 1, record.koName);
  row.ShowReward(record.Reward(), totalCheck[index]);
  drawNext(row, level);
}

void ArchUi::DrawCounter(int index, ARCH_TYPE type, int count, int (*targetOf)(int level)) {
  DrawLevels(index, type, [=](const ArchList& row, int level) {
    SingleFormat(row.desc, row.Record().koDesc, targetOf(level));
    ShowRatio(row, count, targetOf(level));
  });
}

template <class Records>
void ArchUi::DrawUnlock(int index, ARCH_TYPE type, const Records& records) {
  // Capturing by reference holds because DrawLevels calls the drawer before it returns.
  DrawLevels(index, type, [&](const ArchList& row, int level) {
    MultiFormat(row.desc, row.Record().koDesc, records.at(level).koName);
    // DrawLevels has filled totalCheck by now. The bar has no steps between: 0/1 while locked, 1/1
    // once unlocked.
    ShowRatio(row, totalCheck[index] ? 1 : 0, 1);
  });
}

void ArchUi::SlimeOpen(int index) {
  DrawUnlock(index, ARCH_TYPE::SLIME_OPEN, DataManager::Instance->mSlimeData);
}

void ArchUi::BgOpen(int index) {
  DrawUnlock(index, ARCH_TYPE::BG_OPEN, DataManager::Instance->mBackgroundData);
}

void ArchUi::SlimeLevel(int index) {
  DrawLevels(index, ARCH_TYPE::SLIME_LEVEL, [](const ArchList& row, int level) {
    const int kind = GameManager::GetArchSlimeLevelIndex(level);
    const int target = GameManager::GetArchSlimeLevelValue(level);
    // A slime with no entry in the island's data counts as level 0.
    const SlimeData* const slime = Hub().mSlime.data.Find(KeyOf(kind));
    MultiFormat(row.desc, row.Record().koDesc, DataManager::Instance->mSlimeData.at(kind).koName, target);
    ShowRatio(row, slime ? slime->level : 0, target);
  });
}

void ArchUi::SlimeTotalLevel(int index) {
  DrawCounter(index, ARCH_TYPE::SLIME_TOTAL_LEVEL, Hub().GetSlimeTotalLevel(),
              GameManager::GetArchSlimeTotalLevelValue);
}

void ArchUi::SlimeAction(int index) {
  DrawCounter(index, ARCH_TYPE::SLIME_ACTION, Hub().mUserInfoData.slimeActionCount,
              GameManager::GetSlimeActionTargetCount);
}

void ArchUi::SlimeRides(int index) {
  DrawCounter(index, ARCH_TYPE::SLIME_RIDES, Hub().mUserInfoData.slimeRidesCount,
              GameManager::GetSlimeActionTargetCount);
}

void ArchUi::AdsCount(int index) {
  DrawCounter(index, ARCH_TYPE::ADS_COUNT, Hub().mUserInfoData.adsCount, GameManager::GetArchAdsCount);
}

void ArchUi::SkillCount(int index) {
  DrawCounter(index, ARCH_TYPE::SKILL_COUNT, Hub().mUserInfoData.skillCount, GameManager::GetArchSkillCount);
}

// The bar counts groups: a true ratio would stay empty until the last moment.
void ArchUi::HeartCount(int index) {
  DrawLevels(index, ARCH_TYPE::HEART_COUNT, [](const ArchList& row, int level) {
    const Cost& hearts = Hub().mUserInfoData.heart;
    const Cost target = GameManager::GetArchHeartCount(level);
    SingleFormat(row.desc, row.Record().koDesc, target.text());
    // Against a target whose `digit` is 4, hearts with `digit` 1 fill a quarter. The text still
    // gives both amounts.
    row.ShowProgress(static_cast<float>(hearts.digit) / target.digit, hearts.text() + "/" + target.text());
  });
}

bool ArchUi::MissionClaimed(int index) {
  const AchieveData* const state = SecurityManager::Instance->mSecurityData.achieveDay.Find(KeyOf(index));
  return state && state->success;
}

void ArchUi::DrawMission(ArchList& row) {
  const ArchBalanceData& record = row.Record();
  const bool claimed = MissionClaimed(record.index);
  const int target = record.maxLevel;
  // For a target of 5, 7 events show as 5/5. A claimed mission also shows 5/5, whatever its event
  // list holds now.
  const int count = claimed ? target : std::min(EventsToday(record.index), target);

  row.title->SetText(record.koName);
  SingleFormat(row.desc, record.koDesc, target);
  row.ShowProgress(static_cast<float>(count) / target, Format("{0:#,##0}/{1:#,##0}", count, target));
  if (claimed) return row.ShowFinished(StringData::COMPLETE);
  // Equality is enough, as `count` was capped at the target.
  row.ShowReward(record.Reward(), count == target);
}

void ArchUi::DaySlimeTotalLevel(int index) {
  ArchList& row = *mDayList.at(index);
  DrawMission(row);
  // A claimed mission keeps the finished mark from DrawMission, which ShowReward would take away.
  if (MissionClaimed(index)) return;
  const DataManager& data = *DataManager::Instance;
  const bool reached = EventsToday(index) >= row.Record().maxLevel;
  row.ShowReward((reached ? data.mArchDayFinishData : data.mArchBalanceData[index]).Reward(), reached);
}

}  // namespace pluvenna
