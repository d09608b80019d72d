/*
 * Draws an upgrade row and handles its press, with the popup that confirms a level bought for
 * cash. A row is either an ad with a cooldown or a level with a price, and IsAd picks the path in
 * both Draw and Click. One index serves the balance table, the saved levels and the ad cooldowns,
 * so these must keep the same order. The row and the popup both buy through BuyLevel, which works
 * out the price at the moment of the request.
 */
#include "screens/upgrade_level_list.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "screens/price.h"
#include "screens/rows.h"
#include "screens/skill_ui.h"
#include "services/security_manager.h"
#include "shell/vell_text.h"

namespace pluvenna {
namespace {

constexpr int kHeartAd = 0;
// It ends the skills' cooldowns, so it waits while a skill runs.
constexpr int kCooldownAd = 1;

const UpgradeBlanceData& Record(int index) { return DataManager::Instance->mUpgradeBlanceData[index]; }
bool IsAd(int index) { return Record(index).upgrade == UPGRADE_TYPE::ADS; }
int Level(int index) { return SecurityManager::Instance->mSecurityData.upgradeLevel[index]; }
// The skill list has one entry per level. With 10 entries, level 9 can still be raised and level
// 10 is the maximum.
bool AtMaximum(int index) { return Level(index) >= std::ssize(Record(index).skill); }
Price NextPrice(int index) { return Price::Of(Record(index), Level(index)); }

void BuyLevel(const Tracked& buyer, int index, std::function<void()> answered) {
  SkillUi::RequestLevel(buyer, ActionType::UPGRADE, index, NextPrice(index), std::move(answered));
}

}  // namespace

void UpgradeLevelList::Draw(int upgrade) {
  index = upgrade;
  icon->sprite = Record(index).Icon;
  if (IsAd(index)) {
    DrawAd();
  } else {
    DrawLevel();
  }
}

void UpgradeLevelList::DrawAd() {
  const UpgradeBlanceData& record = Record(index);
  title->SetText(record.koName);
  if (index == kHeartAd) {
    // The text states the amount at the present total reward: a total of 500 and a value of 20
    // read as 10000. The other ad's text has no figure to fill in.
    const Cost reward = GameManager::Instance->GetTotalRewardValue() * record.skill.front().value;
    SingleFormat(desc, record.desc, reward.text());
  } else {
    desc->SetText(record.desc);
  }
  ShowDescription();
  DrawAdButton();
}

void UpgradeLevelList::DrawLevel() {
  const UpgradeBlanceData& record = Record(index);
  ShowTitle(record.koName, Level(index));
  SingleFormat(desc, record.desc, ValueInForce(record.skill, Level(index)));
  ShowDescription();
  if (!GameManager::Online()) {
    ShowOffline();
  } else if (AtMaximum(index)) {
    // The maximum is tested before the conditions and the price, so no next price is asked for
    // once the levels have run out.
    ShowPlain(StringData::MAX);
  } else if (DrawConditions(record.condition)) {
    OfferLevel(NextPrice(index), Level(index));
  } else {
    ShowConditions();
    ShowLocked();
  }
}

void UpgradeLevelList::DrawAdButton() {
  // A level row is left as it is, so this may be called on any row.
  if (!IsAd(index)) return;
  if (!GameManager::Online()) return ShowOffline();

  const GameManager& game = *GameManager::Instance;
  const float left = game.mUserInfoData.upgradeCooltime[index];
  const bool waitsForSkill = index == kCooldownAd && game.AnySkillInUse();
  // With 30 seconds left the row shows the countdown. At 0 it shows the ad face, but for the
  // cooldown ad that face stays grey and unpressable while a skill is in use.
  poss = left <= 0 && !waitsForSkill;
  button->sprite = poss ? ImageManager::Instance->redButton : ImageManager::Instance->offButton;
  buttonObj->SetEnabled(true);
  ShowFace(left > 0 ? cooltimeObj : adsObj);
  if (left > 0) {
    coolTimeText->SetText(StringData::TIME_REM);
    coolTimeValue->SetText(CountdownText(left));
  } else {
    adsText->SetText(waitsForSkill ? StringData::SKILL_END_USE : StringData::ADS_SHOW);
  }
}

// The base handles its own faces and this adds the two that only ad rows use. Passing one of the
// base's faces therefore turns both of these off.
void UpgradeLevelList::ShowFace(Node* face) {
  PriceRow::ShowFace(face);
  for (Node* each : {adsObj, cooltimeObj}) each->SetActive(each == face);
}

void UpgradeLevelList::Click() {
  // poss dates from the last drawing, so the maximum is checked again against the level as it is
  // now.
  if (!poss || clickCheck || (!IsAd(index) && AtMaximum(index))) return;
  GameManager& game = *GameManager::Instance;
  if (!IsAd(index) && NextPrice(index).InCash()) return game.mUpgradeLevelupPop->Open(index);
  PlayUiButtonSound();
  if (IsAd(index)) return game.UpgradeAds(index);
  // Set before the request leaves, so that an answer which comes at once still clears it. Until
  // then further presses are dropped.
  clickCheck = true;
  BuyLevel(*this, index, [this] { clickCheck = false; });
}

void UpgradeLevelupPop::Refresh() { ShowStep(Record(index), NextPrice(index), Level(index)); }

void UpgradeLevelupPop::Buy(std::function<void()> answered) {
  PlayLevelUpSound();
  BuyLevel(*this, index, std::move(answered));
}

}  // namespace pluvenna
