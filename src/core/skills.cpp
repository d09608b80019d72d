/*
 * Runs the three skills from the button to the end of the effect. A click goes to UseSkill, which
 * marks the skill as in use, sets its cooldown, stages the effect and starts a routine that pays
 * hearts in ticks. SkillEnd clears the mark and releases the watching slimes. Until it is called,
 * no other skill can start.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "holders/data_manager.h"
#include "platform/platform.h"
#include "screens/menu/skill_button_list.h"
#include "screens/menu/skill_ui.h"
#include "services/security_manager.h"
#include "shell/main_ui.h"
#include "world/audio_manager.h"
#include "world/camera/camera_controller.h"
#include "world/effects/effect_manager.h"

namespace pluvenna {
namespace {

struct Skill {
  void (EffectManager::*showEffect)();
  int ticksPerSecond;
};

// Read by RowOf, so the order must follow SKILL_TYPE. A higher tick rate means more payments, each
// with a shorter wait after it.
constexpr std::array<Skill, kSkillCount> kSkills{{
    {&EffectManager::RainEffectShow, 1},
    {&EffectManager::ShootingEffectShow, 2},
    {&EffectManager::WindLightEffectShow, 5},
}};

constexpr float kPercent = 0.01f;
// The tutorial's first rain can be used again this long after it has ended.
constexpr float kTutorialCooldown = 5;

// Types count from 1 and rows from 0. A type of 0 gives row -1, which must not be used as a
// subscript.
int RowOf(SKILL_TYPE type) { return static_cast<int>(type) - 1; }

bool IsWatchingSkill(FSM state) {
  return state == FSM::RAIN_SKILL_WAIT || state == FSM::SHOOT_SKILL_WAIT || state == FSM::WIND_SKILL_WAIT;
}

// Clears the view for the spectacle, and has the slimes with nothing else to do stop and watch it.
void Stage(GameManager& game, SKILL_TYPE type) {
  PlayLevelUpSound();
  (EffectManager::Instance->*kSkills[RowOf(type)].showEffect)();
  game.mMainUi->CloseMenu();
  CameraController& camera = *CameraController::Instance;
  camera.EffectZoomOut();
  if (camera.mMoveStop) camera.SlimeFocusEnd();
  for (const auto& [key, slime] : game.mSlime.data) {
    // Slimes on a ride or at an activity carry on, since stopping them would break off their
    // steps.
    if (IsWandering(slime.state)) game.mSlimeCtrl.at(key)->SkillEffectWait(type);
  }
}

void PourHearts(GameManager& game, int row) {
  const SkillBalanceData& balance = DataManager::Instance->mSkillBalanceData[row];
  const int level = SecurityManager::Instance->mSecurityData.skillLevel[row];
  const int rate = kSkills[row].ticksPerSecond;
  // The amount is worked out once, at the use, so income gained while the skill runs does not
  // change its ticks. Levels count from 1, hence the subtraction.
  const Cost tickCost = game.GetTotalRewardValue() * balance.skill.at(level - 1).value;
  // The cast drops part seconds before multiplying: 10.5 seconds at 2 ticks per second pays 20
  // times, half a second apart.
  game.SkillHeartPlus(tickCost, rate * static_cast<int>(balance.skillTime), 1.0f / static_cast<float>(rate));
}

// Counted from the use, so that closing the game while the skill runs does not cancel it.
float Cooldown(GameManager& game, int row) {
  const DataManager& data = *DataManager::Instance;
  const SkillBalanceData& skill = data.mSkillBalanceData[row];
  // The row is tested first, so using another skill does not spend the tutorial's short cooldown.
  // The exchange clears the flag, which makes it good for one rain only.
  if (row == RowOf(SKILL_TYPE::RAIN) && std::exchange(game.mTutorialSkill, false)) {
    return skill.skillTime + kTutorialCooldown;
  }
  const int level = SecurityManager::Instance->mSecurityData.upgradeLevel[kCooldownUpgrade];
  if (level < 1) return skill.coolTime;
  const int percent = data.mUpgradeBlanceData[kCooldownUpgrade].skill.at(level - 1).value;
  // The upgrade takes off a percentage: a cooldown of 200 seconds with 15 percent becomes 200 -
  // 200 * 0.15 = 170.
  return skill.coolTime - skill.coolTime * (static_cast<float>(percent) * kPercent);
}

}  // namespace

void SkillButtonList::Click() {
  if (!internet || !poss || index < 0 || index >= kSkillCount) return;
  GameManager::Instance->mSkillUi->UseSkill(static_cast<SKILL_TYPE>(index + 1));
}

void SkillUi::UseSkill(SKILL_TYPE type) {
  GameManager& game = *GameManager::Instance;
  Platform::Instance->analytics.LogEvent("skill use", KeyOf(static_cast<int>(type)), 0);
  // The event above is logged even when the use is refused here. The daily count and the total go
  // up only for skills that start.
  if (game.AnySkillInUse()) return;

  const int row = RowOf(type);
  game.AcheiveDayPlus(GameManager::GetArchDayIndex(ARCH_TYPE::SKILL_COUNT), 1);
  ++game.mUserInfoData.skillCount;
  game.mSkillUse[row] = true;
  // Call Cooldown just once for each use, since it also clears the tutorial flag.
  game.mUserInfoData.skillCooltime[row] = Cooldown(game, row);
  mSkillList[row]->ShowRunning(true);
  Stage(game, type);
  PourHearts(game, row);
}

void SkillUi::SkillEnd(SKILL_TYPE type) {
  GameManager& game = *GameManager::Instance;
  // The range check covers only the row's own state. The watching slimes below are released
  // whatever the type is.
  if (const int row = RowOf(type); row >= 0 && row < kSkillCount) {
    game.mSkillUse[row] = false;
    mSkillList[row]->ShowRunning(false);
  }
  for (const auto& [key, slime] : game.mSlime.data) {
    if (IsWatchingSkill(slime.state)) game.mSlimeCtrl.at(key)->SkillEffectWaitEnd(type);
  }
}

bool GameManager::AnySkillInUse() const {
  return std::find(mSkillUse.begin(), mSkillUse.end(), true) != mSkillUse.end();
}

void GameManager::SkillHeartPlus(const Cost& tickCost, int count, float time) {
  heartUpRoutine = StartRoutine(SkillHeartPlusAction(tickCost, count, time));
}

// The cost is taken by value because the routine outlives the caller's variable. A reference would
// dangle after the first wait.
Routine GameManager::SkillHeartPlusAction(Cost tickCost, int count, float time) {
  for (; count > 0; --count) {
    // Pays before waiting, so the last of 10 ticks a second apart comes about 9 seconds after the
    // first.
    PayHearts(tickCost);
    co_await Seconds(time);
  }
}

}  // namespace pluvenna
