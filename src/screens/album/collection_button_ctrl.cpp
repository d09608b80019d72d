#include "screens/album/collection_button_ctrl.h"

#include "core/game_manager.h"
#include "world/audio_manager.h"

namespace pluvenna {

void CollectionButtonCtrl::Show(int slime, int collection) {
  slimeIndex = slime;
  collectionIndex = collection;
  GetNode().SetActive(true);
}

void CollectionButtonCtrl::Hide() { GetNode().SetActive(false); }

void CollectionButtonCtrl::Click() {
  PlayUiButtonSound();
  GameManager::Instance->PhotoModeOn(slimeIndex, collectionIndex);
}

}  // namespace pluvenna
