/*
 * Keeps the rows of all slime kinds drawn and decides which of them offers its quick buttons.
 * Showing redraws the panel and subscribes RefreshSecond, which spreads the later redraws over
 * several frames; Hiding ends both that and the offer. A level-up calls LevelUpShow, which sets
 * hideTime, and a routine counts it down until LevelUpHide takes the buttons away.
 */
#include "screens/menu/slime_level_ui.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "holders/data_manager.h"
#include "screens/menu/slime_level_list.h"
#include "screens/rows.h"
#include "shell/badge_manager.h"
#include "shell/vell_text.h"
#include "world/pooling_data.h"

namespace pluvenna {
namespace {

constexpr float kQuickButtonSeconds = 3.4f;
// Pricing a row is dear, so the rows take turns: each is redrawn once in this many frames.
constexpr int kRedrawFrames = 5;

}  // namespace

void SlimeLevelUi::Initialize() {
  FillRows(mOrderList, DataManager::Instance->mSlimeData.size(), PoolingData::SLIME_LEVEL_LIST, *parent);
}

void SlimeLevelUi::Showing() {
  Refresh();
  GameManager::Instance->mSecondCallback.Subscribe(*this, &SlimeLevelUi::RefreshSecond);
}

void SlimeLevelUi::Hiding() {
  LevelUpHide();
  GameManager::Instance->mSecondCallback.Unsubscribe(*this);
}

void SlimeLevelUi::Refresh() {
  BadgeManager::Instance->BadgeOff(BADGE_KEY::MENU_SLIMES);
  for (int i = 0; i < std::ssize(mOrderList); ++i) {
    mOrderList[i]->secondUpdate = false;
    UiUpdate(i);
  }
  MultiFormat(slimeTitle, StringData::TOTAL_LEVEL, AmountText(GameManager::Instance->GetSlimeTotalLevel()));
}

void SlimeLevelUi::UiUpdate(int index) { mOrderList[index]->Draw(index); }

void SlimeLevelUi::RefreshSecond(float /*timer*/) {
  for (int i = 0; i < std::ssize(mOrderList); ++i) {
    mOrderList[i]->DrawProgress();
    // Row 7 is redrawn when updateIndex is 2, as are rows 2 and 12.
    if (i % kRedrawFrames == updateIndex) UiUpdate(i);
  }
  updateIndex = (updateIndex + 1) % kRedrawFrames;
}

void SlimeLevelUi::LevelUpShow(int index) {
  SlimeLevelList& row = *mOrderList[index];
  row.PriceQuickButtons();
  hideTime = kQuickButtonSeconds;
  // A repeated press on the same row only prices the buttons again and gives them more time,
  // without replaying their entrance.
  if (levelUpButtonShow == index) return;

  LevelUpHide();
  levelUpButtonShow = index;
  if (!row.tenPoss) return;
  row.ShowQuickButtons();
  // Two routines would both count down hideTime and halve the time the buttons show.
  levelUPButtonRoutine.Stop();
  levelUPButtonRoutine = StartRoutine(LevelUpShowAction());
}

Routine SlimeLevelUi::LevelUpShowAction() {
  while (hideTime > 0) {
    hideTime -= Time::Delta();
    co_await NextFrame();
  }
  LevelUpHide();
}

void SlimeLevelUi::LevelUpHide() {
  if (levelUpButtonShow) mOrderList[*levelUpButtonShow]->HideQuickButtons();
  levelUpButtonShow.reset();
}

}  // namespace pluvenna
