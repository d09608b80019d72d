/*
 * Draws the store's rows and package rows, and passes a press on to GameManager while poss allows
 * it. Refresh fills in what the entries have in common, then sets the price and poss for those
 * bought with money. For a StoreList entry of another type, ShowAdCooldown decides whether it can
 * be pressed and which face it shows.
 */
#include "screens/store/store_rows.h"

#include "core/game_manager.h"
#include "data/reward_balance.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "holders/image_manager.h"
#include "screens/rows.h"
#include "services/security_manager.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"

namespace pluvenna {
namespace {

// A package of which the account has no record has not been bought.
bool IsSold(int index, STORE_TYPE type) {
  const SecurityManager& security = *SecurityManager::Instance;
  // A subscription counts as sold only while it runs, so it can be bought again afterwards.
  if (type == STORE_TYPE::SUBSCRIBE) return security.SubscriptionRuns(index);
  const PackageBuyData* state = security.mSecurityData.packageBuy.Find(KeyOf(index));
  // The pointer is tested before it is read, since Find gives null for a missing record. A type
  // other than SUBSCRIBE and JUST_ONE does not count as sold, whatever the record says.
  return type == STORE_TYPE::JUST_ONE && state && state->buy;
}

}  // namespace

void StoreList::Refresh(int row, const StoreInfoData& entry) {
  index = row;
  icon->sprite = Sprite(entry.Icon);
  // One name pattern serves twice: the title gets fakeValue and the sale text gets the actual
  // value.
  MultiFormat(title, entry.koName, entry.fakeValue);
  MultiFormat(saleText, entry.koName, entry.value);
  MultiFormat(desc, entry.koDesc, entry.value);
  if (entry.type != STORE_TYPE::PAYMENT) return;

  poss = true;
  ShowFace(normalButtonObj);
  button->sprite = ImageManager::Instance->yellowButton;
  normalValue->SetText(AmountText(entry.money));
}

void StoreList::ShowAdCooldown(float secondsLeft) {
  // Exactly 0 is ready. At 90 seconds the button is off and reads "01:30"; at 0.5 it is still off,
  // though it reads "00:00".
  poss = secondsLeft <= 0;
  ShowFace(poss ? adsObj : cooltimeObj);
  button->sprite = poss ? ImageManager::Instance->redButton : ImageManager::Instance->offButton;
  if (poss) {
    adsText->SetText(StringData::ADS_SHOW);
  } else {
    coolTimeText->SetText(StringData::TIME_REM);
    coolTimeValue->SetText(CountdownText(secondsLeft));
  }
}

void StoreList::ShowFace(const Node* face) const {
  // Faces are compared by pointer, so showing one hides the other two. The sale line and text go
  // with the normal button alone.
  for (Node* node : {normalButtonObj, adsObj, cooltimeObj}) node->SetActive(node == face);
  for (Node* node : {saleLine, saleTextObj}) node->SetActive(face == normalButtonObj);
}

void StoreList::Click() {
  if (!poss) return;
  PlayUiButtonSound();
  GameManager::Instance->StoreBuy(index);
}

void StorePackageList::Refresh(int row, const PackageInfoData& entry) {
  index = row;
  bg->sprite = Sprite(entry.bg);
  coverBg->sprite = Sprite(entry.coverBg);
  mainIcon->sprite = Sprite(entry.Icon);
  // Reads the index, as Describe and ShowPrice do, so it must be set before them.
  mainIconRect->sizeDelta = GameManager::GetPackageIconSize(index);
  title->SetText(entry.koName);
  Describe(entry);

  ribbon->SetActive(entry.ribbon);
  ribbonTitle->SetText(entry.koRibbonTitle);
  ribbonBg->color = entry.ribbonColor;
  if (entry.type != STORE_TYPE::ADS) ShowPrice(entry);
}

void StorePackageList::Describe(const PackageInfoData& entry) const {
  std::vector<FormatArg> rewards;
  for (int reward = 0; reward < std::ssize(entry.reward); ++reward) {
    // The arguments follow the order of entry.reward, on which the placeholders in koDesc depend.
    rewards.emplace_back(GameManager::Instance->ReturnPackageDesc(index, reward));
  }
  desc->SetFormatText(entry.koDesc, std::move(rewards));
}

void StorePackageList::ShowPrice(const PackageInfoData& entry) {
  poss = !IsSold(index, entry.type);
  buttonImage->sprite = poss ? ImageManager::Instance->yellowButton : ImageManager::Instance->offButton;
  buttonValue->SetText(poss ? GameManager::GetPackageButtonValue(index) : StringData::BUY_COMPLETE);
  // Blanked and not skipped, because a row redrawn after a purchase still holds its old price.
  buttonMoneyValue->SetText(poss ? entry.koMoneyValue : "");
  buttonDesc->SetText(poss ? entry.koMoneyDesc : "");
  buttonDesc->color = entry.moneyDescColor;
}

void StorePackageList::Click() {
  if (!poss) return;
  PlayUiButtonSound();
  GameManager::Instance->PackageBuy(index);
}

}  // namespace pluvenna
