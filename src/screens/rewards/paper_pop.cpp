/*
 * Initialize only stores the row, as a number for the balance table and as a text key for the
 * user's data; the drawing waits until the window shows. From then until it hides, the game's
 * second callback rewrites the remaining time.
 */
#include "screens/rewards/paper_pop.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "shell/vell_text.h"

namespace pluvenna {

void PaperPop::Initialize(int row) {
  index = row;
  strIndex = KeyOf(row);
  click = false;
}

void PaperPop::Showing() {
  Refresh();
  GameManager::Instance->mSecondCallback.Subscribe(*this, &PaperPop::SecondRefresh);
}

void PaperPop::Hiding() { GameManager::Instance->mSecondCallback.Unsubscribe(*this); }

void PaperPop::Refresh() {
  const PaperInfoData& row = DataManager::Instance->mPaperBalanceData.data.at(index);
  title->SetText(row.title);
  icon->sprite = Sprite(row.Icon);
  MultiFormat(desc, row.desc, row.timer, row.value);
}

void PaperPop::SecondRefresh(float /*time*/) {
  const float secondsLeft = GameManager::Instance->mUserInfoData.paper.at(strIndex).timer;
  // The cast drops the fraction, so 59.9 is shown as 59.
  SingleFormat(timeDesc, StringData::REMAINING_TIME, static_cast<int>(secondsLeft));
}

}  // namespace pluvenna
