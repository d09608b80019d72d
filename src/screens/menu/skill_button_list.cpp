/*
 * Shows one skill as a button with its countdown, and keeps poss in step with whether the skill
 * can be used. Draw sets up the parts that last between redraws, and DrawCooldown works out the
 * rest from the cooldown left and the running flag. Draw must come first, as it stores the index
 * that DrawCooldown reads.
 */
#include "screens/menu/skill_button_list.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/animation/animation.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "screens/rows.h"
#include "services/security_manager.h"
#include "shell/vell_text.h"

namespace pluvenna {
namespace {

constexpr Color skillIconColor[kSkillCount] = {Color::Bytes(255, 248, 165), Color::Bytes(150, 255, 208),
                                               Color::Bytes(220, 255, 177)};

bool IsLearned(int skill) { return SecurityManager::Instance->mSecurityData.skillLevel[skill] > 0; }

}  // namespace

void SkillButtonList::Draw(int skill) {
  index = skill;
  const SkillBalanceData& record = DataManager::Instance->mSkillBalanceData[index];
  title->SetText(record.koName);
  icon->sprite = record.Icon;
  iconCover->color = skillIconColor[index];
  internet = GameManager::Online();

  skillGetObj->SetActive(!IsLearned(index));
  skillGetText->SetText(StringData::CAN_NOT_USE);
  // DrawCooldown skips a skill that is not learned, so its flag and countdown are cleared here, or
  // a pooled button could keep old values.
  if (!IsLearned(index)) {
    poss = false;
    cooltime->SetText({});
    cooltimeCover->GetNode().SetActive(false);
  }
  ShowRunning(GameManager::Instance->mSkillUse[index]);
}

void SkillButtonList::DrawCooldown() {
  // The connection can come back without a redraw, and a button that shows must work.
  internet = true;
  if (!IsLearned(index)) return;
  const GameManager& game = *GameManager::Instance;
  const float left = game.mUserInfoData.skillCooltime[index];
  const bool running = game.mSkillUse[index];
  poss = left <= 0 && !running;
  // The cooldown counts from the use, but shows only once the skill is over.
  cooltime->SetText(running ? StringData::SKILL_ING : left > 0 ? CountdownText(left) : "");
  cooltimeCover->GetNode().SetActive(true);
  // 15 seconds left of a cooldown of 60 fill a quarter of the cover; at zero it is empty.
  cooltimeCover->SetFillAmount(running ? 0 : left / DataManager::Instance->mSkillBalanceData[index].coolTime);
}

void SkillButtonList::ShowRunning(bool running) {
  iconAnim->Play(running ? "SkillUsing" : "SkillIdle");
  timerAnim->Play(running ? "SkillTimerUsing" : "SkillTimerIdle");
}

}  // namespace pluvenna
