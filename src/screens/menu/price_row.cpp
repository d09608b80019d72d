/*
 * Draws what the rows of the menu share: the title, the conditions and a button area with three
 * faces. Each way of setting the button picks a face through ShowFace and ends in SetPossible, so
 * `poss`, the button's picture and its enabled state change together. Nothing here buys; the rows'
 * own click handling reads `poss`, which is as old as the last redraw.
 */
#include "screens/menu/price_row.h"

#include <optional>

#include "core/game_manager.h"
#include "data/color_data.h"
#include "data/string_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "screens/menu/price.h"
#include "shell/vell_text.h"

namespace pluvenna {
namespace {

// Words the condition and tells whether it is met. Nothing for the kinds that are never tested.
std::optional<bool> Describe(const ConditionData& condition, VellText* label) {
  const GameManager& game = *GameManager::Instance;
  const DataManager& data = *DataManager::Instance;
  switch (condition.type) {
    case CONDITION_TYPE::NONE: label->SetText(StringData::NO_CONDITION); return true;
    case CONDITION_TYPE::BACKGROUND_LEVEL:
      MultiFormat(label, "{0}{1}", data.mBackgroundData.at(condition.index).koName, StringData::NEED);
      return game.mUserInfoData.backgroundlevel >= condition.index;
    case CONDITION_TYPE::SLIME_LEVEL: {
      // A kind without a record reads as level 0 and fails the condition.
      const SlimeData* slime = game.mSlime.data.Find(KeyOf(condition.index));
      MultiFormat(label, "{0} {1} {2} ({3}/{4})", data.mSlimeData.at(condition.index).koName,
                  StringData::LEVEL, condition.count, slime ? slime->level : 0, condition.count);
      return slime && slime->level >= condition.count;
    }
    case CONDITION_TYPE::STUFF_LEVEL:
    case CONDITION_TYPE::STUFF_COUNT: break;
  }
  // The label is left untouched, and DrawConditions hides the entry.
  return {};
}

}  // namespace

void PriceRow::ShowTitle(std::string_view name, int level) {
  // Below level 1 the name stands alone, without "LV.".
  if (level < 1) return title->SetText(name);
  MultiFormat(title, "LV.{0} {1}", level, name);
}

// Goes through the places on the row, not through the conditions. With three places and one
// condition, the other two places are hidden. A hidden entry does not count as unmet, so a row
// without conditions returns true.
bool PriceRow::DrawConditions(std::span<const ConditionData> conditions) {
  const ImageManager& images = *ImageManager::Instance;
  bool allMet = true;
  for (size_t k = 0; k < needObj.size(); ++k) {
    const std::optional<bool> met =
        k < conditions.size() ? Describe(conditions[k], needText[k]) : std::nullopt;
    needObj[k]->SetActive(met.has_value());
    if (!met) continue;
    needIcon[k]->sprite = *met ? images.okIcon : images.noIcon;
    needIcon[k]->color = needText[k]->color = *met ? ColorData::WHITE : ColorData::GRAY;
    allMet &= *met;
  }
  return allMet;
}

// The description and the conditions take turns: exactly one of them is shown.
void PriceRow::ShowDetails(bool described) {
  descobj->SetActive(described);
  needGroupObj->SetActive(!described);
}

void PriceRow::OfferPurchase(const Price& price) {
  Offer(price, StringData::BUY, ImageManager::Instance->pupleButton);
}

// Level 0 means nothing is owned yet, so the step to level 1 is worded as a purchase and not as a
// level-up.
void PriceRow::OfferLevel(const Price& price, int level) {
  if (level < 1) return OfferPurchase(price);
  Offer(price, StringData::LEVELUP, ImageManager::Instance->greenButton);
}

void PriceRow::Offer(const Price& price, std::string_view caption, const Sprite& lit) {
  ShowFace(goodsButtonObj);
  goodsButtonText->SetText(caption);
  price.Show(*goodsButtonIcon, *goodsButtonValue);
  // Affordability is judged at the time of drawing. RequestPurchase tests a price in hearts again
  // at the press, since they may have been spent in between.
  SetPossible(price.Affordable(), lit);
}

void PriceRow::ShowPlain(std::string_view caption) {
  ShowFace(normalButtonObj);
  normalButtonText->SetText(caption);
  SetPossible(false, {});
}

void PriceRow::ShowLocked() { ShowBlocked(ImageManager::Instance->lockIcon, StringData::LOCK); }

void PriceRow::ShowOffline() {
  ShowBlocked(ImageManager::Instance->wifiIcon, StringData::INTERNET_RECONNECT);
}

void PriceRow::ShowBlocked(const Sprite& mark, std::string_view caption) {
  ShowFace(lockButtonObj);
  lockButtonIcon->sprite = mark;
  lockButtonText->SetText(caption);
  SetPossible(false, {});
}

// Switches all three on each call, so no face is left over from an earlier draw of the same row.
void PriceRow::ShowFace(Node* face) {
  for (Node* each : {goodsButtonObj, normalButtonObj, lockButtonObj}) each->SetActive(each == face);
}

// `lit` is used only when the button can be pressed, which is why the blocked and plain faces pass
// an empty sprite.
void PriceRow::SetPossible(bool possible, const Sprite& lit) {
  poss = possible;
  button->sprite = possible ? lit : ImageManager::Instance->offButton;
  buttonObj->SetEnabled(possible);
}

}  // namespace pluvenna
