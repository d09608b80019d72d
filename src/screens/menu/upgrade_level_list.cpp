/*
 * Fills the row of one upgrade and sends its purchases. Draw stores the index and the online
 * state, then lays the row out as an ad or as a level, and Click later acts on that stored index.
 * An ad is handed to the hub, a level priced in cash goes through the confirming window, and
 * another price is requested straight from the row. Row and window share BuyLevel and the helpers
 * that read the balance record and the account's level.
 */
#include "screens/menu/upgrade_level_list.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "screens/menu/price.h"
#include "screens/rows.h"
#include "services/security_manager.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"

namespace pluvenna {
namespace {

const UpgradeBlanceData& Record(int index) { return DataManager::Instance->mUpgradeBlanceData[index]; }
bool IsAd(int index) { return Record(index).upgrade == UPGRADE_TYPE::ADS; }
int Level(int index) { return SecurityManager::Instance->mSecurityData.upgradeLevel[index]; }
// With five entries in `skill`, levels 0 to 4 can still be raised and 5 is the maximum. A stored
// level beyond the table counts as the maximum too.
bool AtMaximum(int index) { return Level(index) >= std::ssize(Record(index).skill); }
Price NextPrice(int index) { return Price::Of(Record(index), Level(index)); }

void BuyLevel(const Tracked& buyer, int index, std::function<void()> answered) {
  RequestLevel(buyer, ActionType::UPGRADE, index, NextPrice(index), std::move(answered));
}

}  // namespace

void UpgradeLevelList::Draw(int upgrade) {
  index = upgrade;
  internet = GameManager::Online();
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
  if (index == GameManager::kHeartPresent) {
    SingleFormat(desc, record.desc, GameManager::Instance->GetHeartAdValue().text());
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
  // Offline is tested first, so without a connection even a finished row shows the offline face.
  if (!internet) {
    ShowOffline();
  } else if (AtMaximum(index)) {
    ShowPlain(StringData::MAX);
  } else if (DrawConditions(record.condition)) {
    OfferLevel(NextPrice(index), Level(index));
  } else {
    ShowConditions();
    ShowLocked();
  }
}

void UpgradeLevelList::DrawAdButton() {
  if (!IsAd(index)) return;
  internet = GameManager::Online();
  if (!internet) return ShowOffline();

  const GameManager& game = *GameManager::Instance;
  const float left = game.mUserInfoData.upgradeCooltime[index];
  const bool waitsForSkill = index == GameManager::kCooldownPresent && game.AnySkillInUse();
  // With 12 seconds left the button is off and shows the countdown, even if a skill is also
  // running. At 0 a running skill still blocks the ad of kCooldownPresent, and the button's text
  // says so.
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

void UpgradeLevelList::ShowFace(Node* face) {
  PriceRow::ShowFace(face);
  // A face of the base row matches neither node, so showing one hides both ad faces.
  for (Node* each : {adsObj, cooltimeObj}) each->SetActive(each == face);
}

void UpgradeLevelList::Click() {
  if (!MayAct()) return;
  GameManager& game = *GameManager::Instance;
  if (IsAd(index)) {
    PlayUiButtonSound();
    return game.UpgradeAds(index);
  }
  // Any reply may have brought a level that the row has not been redrawn for.
  if (AtMaximum(index)) return;
  if (NextPrice(index).InCash()) return game.mUpgradeLevelupPop->Open(index);
  PlayUiButtonSound();
  clickCheck = true;
  BuyLevel(*this, index, [this] { clickCheck = false; });
}

void UpgradeLevelupPop::Refresh() { ShowStep(Record(index), NextPrice(index), Level(index)); }

void UpgradeLevelupPop::Buy(std::function<void()> answered) {
  PlayLevelUpSound();
  BuyLevel(*this, index, std::move(answered));
}

}  // namespace pluvenna
