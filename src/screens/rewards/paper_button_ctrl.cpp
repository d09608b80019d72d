/*
 * Fills a button from one row of the paper table and keeps the row number, so that a click can
 * hand the same number to the window before showing it.
 */
#include "screens/rewards/paper_button_ctrl.h"

#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "screens/rewards/paper_pop.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"

namespace pluvenna {

void PaperButtonCtrl::Initialize(int index) {
  mIndex = index;
  const PaperInfoData& row = DataManager::Instance->mPaperBalanceData.data.at(index);
  icon->sprite = Sprite(row.Icon);
  title->SetText(row.title);
}

void PaperButtonCtrl::Click() {
  PlayUiButtonSound();
  PaperPop& window = *GameManager::Instance->mPaperPop;
  window.Initialize(mIndex);
  window.Show();
}

}  // namespace pluvenna
