/*
 * Creates the icons of the present offers and shows or hides each one together with its object in
 * the world. CreatePresents must run first, since showing and hiding look the icon up by the key
 * it registers. An offer appears once its cooldown has run out, and only while the game is online.
 */
#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "holders/image_manager.h"
#include "shell/in_game_canvas.h"
#include "shell/present_ui.h"
#include "world/offers/present_ctrl.h"
#include "world/pooling_manager.h"

namespace pluvenna {

void GameManager::CreatePresents() {
  Node& parent = *InGameCanvas::Instance->heartParent;
  for (int index = 0; index < kPresentCount; ++index) {
    PresentUi& icon =
        *PoolingManager::Instance->Instantiate(PoolingData::PRESENT_UI, 1, parent)->Get<PresentUi>();
    icon.index = index;
    icon.strIndex = KeyOf(index);
    icon.icon->sprite = ImageManager::Instance->presentIcon[index];
    icon.Hide();
    mPresentUi[icon.strIndex] = &icon;
    mPresentCtrl[index]->ObjHide();
  }
}

void GameManager::ShowPresent(int index) {
  if (!Online()) return;
  mPresentCtrl[index]->Show();
  mPresentUi.at(KeyOf(index))->Show();
}

void GameManager::ShowReadyPresents() {
  for (int index = 0; index < kPresentCount; ++index) {
    // The free-cash offer has a cooldown field of its own, while the others use their present
    // index as the row in upgradeCooltime.
    const float cooldown =
        index == kCashPresent ? mUserInfoData.cashAdsCooltime : mUserInfoData.upgradeCooltime[index];
    if (cooldown <= 0) ShowPresent(index);
  }
}

void GameManager::HidePresent(int index) {
  mPresentCtrl[index]->Hide();
  mPresentUi.at(KeyOf(index))->Hide();
}

}  // namespace pluvenna
