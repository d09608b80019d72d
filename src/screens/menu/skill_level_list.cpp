/*
 * Draws the row that sells a skill's next level, and sends that purchase to the server. Draw picks
 * one face of the button from the level, the conditions and the connection, and Click checks again
 * before it acts. A price in cash goes through SkillLevelupPop, any other is paid from the row,
 * and both reach BuyLevel.
 */
#include "screens/menu/skill_level_list.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "screens/menu/price.h"
#include "services/security_manager.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"

namespace pluvenna {
namespace {

const SkillBalanceData& Skill(int index) { return DataManager::Instance->mSkillBalanceData[index]; }
int Level(int index) { return SecurityManager::Instance->mSecurityData.skillLevel[index]; }
// A level is also the position of the next step: with 5 steps, level 4 buys skill[4], and level 5
// has no step left. Test this before asking for NextPrice.
bool AtMaximum(int index) { return Level(index) >= std::ssize(Skill(index).skill); }
Price NextPrice(int index) { return Price::Of(Skill(index), Level(index)); }

void BuyLevel(const Tracked& buyer, int index, std::function<void()> answered) {
  PlayLevelUpSound();
  RequestLevel(buyer, ActionType::SKILL_UPGRADE, index, NextPrice(index), std::move(answered));
}

}  // namespace

void SkillLevelList::Draw(int skill) {
  index = skill;
  internet = GameManager::Online();
  const SkillBalanceData& record = Skill(index);
  const int level = Level(index);
  ShowTitle(record.koName, level);
  MultiFormat(desc, record.desc, ValueInForce(record.skill, level));
  icon->sprite = record.Icon;

  // Conditions count only for the first level, so a learned skill does not go back to locked.
  if (level < 1 && !DrawConditions(record.condition)) {
    ShowConditions();
    return ShowLocked();
  }
  ShowDescription();
  if (level >= 1 && !internet) {
    ShowOffline();
  } else if (AtMaximum(index)) {
    ShowPlain(StringData::MAX);
  } else {
    OfferLevel(NextPrice(index), level);
  }
}

void SkillLevelList::Click() {
  // Any reply may have brought a level that the row has not been redrawn for.
  if (!MayAct() || AtMaximum(index)) return;
  if (NextPrice(index).InCash()) return GameManager::Instance->mSkillLevelupPop->Open(index);
  clickCheck = true;
  BuyLevel(*this, index, [this] { clickCheck = false; });
}

// At level 2 the window compares skill[1] with skill[2]; at level 0 it shows skill[0] alone, as a
// first purchase.
void SkillLevelupPop::Refresh() { ShowStep(Skill(index), NextPrice(index), Level(index)); }

void SkillLevelupPop::Buy(std::function<void()> answered) { BuyLevel(*this, index, std::move(answered)); }

}  // namespace pluvenna
