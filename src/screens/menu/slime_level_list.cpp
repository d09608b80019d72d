/*
 * Runs the row of one slime kind, from its sale to its last level. Draw stores the key that the
 * other methods look the slime up by, then draws either the sale or the next level and sets the
 * flags that the presses obey. DrawProgress renews the description and the heart bar between
 * redraws. A purchase takes the hearts and refreshes the whole panel so that its rows are priced
 * again, and a level-up then offers the quick buttons through SlimeLevelUi.
 */
#include "screens/menu/slime_level_list.h"

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/speak_heart_ui.h"
#include "data/string_data.h"
#include "engine/animation/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "platform/platform.h"
#include "screens/menu/price.h"
#include "screens/menu/slime_level_ui.h"
#include "screens/rows.h"
#include "shell/main_ui.h"
#include "shell/vell_text.h"
#include "world/camera/camera_controller.h"
#include "world/effects/rainbow_tree_ctrl.h"

namespace pluvenna {
namespace {

int LevelsLeft(const SlimeData& slime) {
  return DataManager::Instance->mGlobalBlanceData.slimeLevelMax - slime.level;
}

}  // namespace

const SlimeData* SlimeLevelList::Slime() const { return GameManager::Instance->mSlime.data.Find(strIndex); }

Price SlimeLevelList::PriceOfLevels(int levels) const {
  return {GameManager::Instance->GetSlimelevelUpValue(index, strIndex, levels)};
}

void SlimeLevelList::Draw(int kind) {
  index = kind;
  strIndex = KeyOf(kind);
  const SlimeBalanceData& record = DataManager::Instance->mSlimeData[index];
  const SlimeData* slime = Slime();
  ShowTitle(record.koName, slime ? slime->level : 0);
  icon->sprite = record.sprite;
  // Only DrawOwned can set this, so a kind for sale or at its maximum leaves it clear and loses
  // its quick buttons below.
  levelPoss = false;
  if (slime) {
    DrawOwned(*slime);
  } else {
    DrawForSale();
  }
  if (levelPoss) return;
  tenPoss = hundredPoss = false;
  HideQuickButtons();
}

void SlimeLevelList::DrawForSale() {
  const SlimeBalanceData& record = DataManager::Instance->mSlimeData[index];
  if (DrawConditions(record.condition)) {
    OfferPurchase({record.goodsCount});
  } else {
    ShowLocked();
  }
  // The conditions stay up even once they are met, as there is no slime yet to describe.
  ShowConditions();
  barObj->SetActive(false);
  lineObj->SetActive(false);
}

void SlimeLevelList::DrawOwned(const SlimeData& slime) {
  ShowDescription();
  if (LevelsLeft(slime) <= 0) return ShowPlain(StringData::MAX);

  const Price price = PriceOfLevels(1);
  const ImageManager& images = *ImageManager::Instance;
  // Click would hatch the kind again if poss were still set from the time it was for sale.
  poss = false;
  levelPoss = price.Affordable();
  button->sprite = levelPoss ? images.greenButton : images.offButton;
  buttonObj->SetEnabled(true);
  ShowFace(goodsButtonObj);
  const Cost gain = GameManager::Instance->GetSlimeNowRewardValue(index, strIndex);
  // The caption is argument 0 but stands last: a gain of 12 reads "+12" and then the caption.
  MultiFormat(goodsButtonText, "+{1} {0}", StringData::VALUE_UP, gain.text());
  price.Show(*goodsButtonIcon, *goodsButtonValue);
}

void SlimeLevelList::DrawProgress() {
  const SlimeData* slime = Slime();
  if (!slime) return;
  lineObj->SetActive(slime->heartTimer <= 0);
  Describe(*slime);
  // The timer runs down while the bar fills: with 4 of 10 seconds left it is 0.6 full.
  barImage->SetFillAmount(1 - slime->heartTimer / DataManager::Instance->mGlobalBlanceData.heartTimer);
  barText->SetText(CountdownText(slime->heartTimer));
  barObj->SetActive(true);
}

// Working out the reward is dear, so the text is kept for as long as the slime does the same thing.
void SlimeLevelList::Describe(const SlimeData& slime) {
  const bool riding = slime.actionMove && slime.moveType == MOVE_TYPE::BUILDING;
  const bool working = slime.actionMove && !riding;
  // The panel's Refresh clears secondUpdate, so a new level gets its new reward written even if
  // the slime is still doing the same thing.
  if (secondUpdate && riding == bdPoss && working == acPoss) return;
  secondUpdate = true;
  bdPoss = riding;
  acPoss = working;
  normalPoss = !slime.actionMove;

  const std::string reward = GameManager::Instance->GetSlimeRewardValue(index, strIndex).text();
  if (normalPoss) return desc->SetText(reward);
  MultiFormat(desc, "{0} [ {1} ]", reward, riding ? StringData::BUILDING_USE : StringData::ACTIVITY_USE);
}

void SlimeLevelList::PriceQuickButtons() {
  tenPoss = PriceQuickButton(10, *tenLevelButton, *tenLevelIcon, *tenLevelText);
  hundredPoss = PriceQuickButton(100, *hundredLevelButton, *hundredLevelIcon, *hundredLevelText);
}

bool SlimeLevelList::PriceQuickButton(int levels, Image& face, Image& currency, VellText& amount) const {
  // Grey first, so that both early returns leave it that way.
  face.sprite = ImageManager::Instance->offTwoButton;
  // The slime must exist here. With 40 levels left, +10 gets a price, while +100 shows a dash and
  // cannot be bought.
  if (LevelsLeft(*Slime()) < levels) {
    amount.SetText("-");
    return false;
  }
  const Price price = PriceOfLevels(levels);
  price.Show(currency, amount);
  if (!price.Affordable()) return false;
  face.sprite = ImageManager::Instance->greenButton;
  return true;
}

void SlimeLevelList::ShowQuickButtons() {
  for (Node* quick : {tenLevelObj, hundredLevelObj}) quick->SetActive(true);
  for (Animation* entrance : {tenAnim, hundredAnim}) entrance->Play(kQuickButtonClip);
}

void SlimeLevelList::HideQuickButtons() {
  for (Node* quick : {tenLevelObj, hundredLevelObj}) quick->SetActive(false);
}

void SlimeLevelList::Click() {
  // Draw leaves at most one of the two flags set: poss hatches a kind for sale, levelPoss raises
  // an owned one.
  if (poss) {
    Hatch();
  } else if (levelPoss) {
    BuyLevels(true, 1, &GameManager::SlimeLevelUp);
  }
}

void SlimeLevelList::TenLevelClick() { BuyLevels(tenPoss, 10, &GameManager::SlimeTenLevelUp); }

void SlimeLevelList::HundredLevelClick() { BuyLevels(hundredPoss, 100, &GameManager::SlimeHundredLevelUp); }

void SlimeLevelList::Hatch() {
  GameManager& game = *GameManager::Instance;
  // The tree gives birth to one slime at a time.
  if (game.mRainbowTreeCtrl->isShow) return;
  Platform::Instance->analytics.LogEvent("slime create", strIndex, 0);
  game.SlimeCreate(index);
  PlayLevelUpSound();
  game.MinusHeart(DataManager::Instance->mSlimeData[index].goodsCount);
  // Redraw only after the hearts are taken, or the rows could offer what can no longer be paid
  // for.
  game.mSlimeLevelUi->Refresh();
  game.mMainUi->CloseMenu();
  CameraController& camera = *CameraController::Instance;
  camera.SlimeCreateMove();
  if (camera.mMoveStop) camera.SlimeFocusEnd();
}

// Even a press that buys nothing keeps the quick buttons up for longer.
void SlimeLevelList::BuyLevels(bool possible, int levels, void (GameManager::*raise)(int, std::string_view)) {
  GameManager& game = *GameManager::Instance;
  if (possible) {
    PlayPurchaseSound();
    // Pay before the levels rise, since the price counts from the current level: ten levels bought
    // at level 5 cost levels 6 to 15, not 16 to 25.
    game.MinusHeart(PriceOfLevels(levels).hearts);
    (game.*raise)(index, strIndex);
    game.mSlimeLevelUi->Refresh();
  }
  game.mSlimeLevelUi->LevelUpShow(index);
}

void SlimeLevelList::Move() {
  GameManager& game = *GameManager::Instance;
  const SlimeData* slime = Slime();
  if (!slime || game.ShowingUi()) return;
  SlimeCtrl* body = game.mSlimeCtrl.at(strIndex);
  // Nothing to do when the camera is already on this slime.
  if (CameraController::Instance->mSlime == body) return;
  if (slime->heartTimer <= 0) game.mSpeakHeartUi.at(strIndex)->GetNode().SetAsLastSibling();
  body->TouchDown();
}

}  // namespace pluvenna
