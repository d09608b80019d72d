// When the camera button shows over the focused slime: while it does something that its page of the photo
// book has no picture of.
#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "holders/data_manager.h"
#include "screens/album/collection_button_ctrl.h"
#include "services/security_manager.h"

namespace pluvenna {
namespace {

const Table<CollectionData>* PicturesOf(const SlimeCtrl& slime) {
  return SecurityManager::Instance->mSecurityData.collection.Find(slime.mStrIndex);
}

// Shows the button for the kind's first slot that `fits` and is still empty.
template <class Predicate>
void OfferFirstMissing(const SlimeCtrl& slime, Predicate fits) {
  const Table<CollectionData>* pictures = PicturesOf(slime);
  const auto& slots = DataManager::Instance->mSlimeData.at(slime.mIndex).collectionData;
  for (int slot = 0; slot < std::ssize(slots); ++slot) {
    const CollectionData* picture = pictures ? pictures->Find(KeyOf(slot)) : nullptr;
    if (!fits(slots[slot]) || (picture && picture->success)) continue;
    GameManager::Instance->mCollectionButtonCtrl->Show(slime.mIndex, slot);
    return;
  }
}

}  // namespace

void SlimeCtrl::PhotoModeActivity() {
  if (Record().state == FSM::AC_ANIMATION && Record().photoTimingType != PHOTO_TIMING_TYPE::END) {
    OfferActivityPhoto();
  }
}

void SlimeCtrl::PhotoModeRides() {
  const SlimeData& record = Record();
  if (record.state != FSM::BD_PARENT_START) return;
  OfferFirstMissing(*this, [&record](const auto& slot) {
    return slot.type == COLLECTION_TYPE::RIDES && slot.ridesIndex == record.buildIndex;
  });
}

void SlimeCtrl::CollectionWait() { Record().photoTimingType = PHOTO_TIMING_TYPE::WAIT; }

void SlimeCtrl::CollectionStart() { Record().photoTimingType = PHOTO_TIMING_TYPE::START; }

void SlimeCtrl::CollectionEnd() {
  Record().photoTimingType = PHOTO_TIMING_TYPE::END;
  WithdrawPhoto();
}

void SlimeCtrl::OfferPhotoOnEntry() {
  if (!IsFocused() || !GameManager::Online()) return;
  GameManager::Instance->mCollectionButtonCtrl->Hide();
  PhotoModeRides();
  // A kind that has no page in the account yet is offered its picture even after the moment.
  if (Record().state == FSM::AC_ANIMATION && !PicturesOf(*this)) {
    OfferActivityPhoto();
  } else {
    PhotoModeActivity();
  }
}

void SlimeCtrl::OfferActivityPhoto() const {
  const SlimeData& record = Record();
  OfferFirstMissing(*this, [&record](const auto& slot) {
    return slot.type == COLLECTION_TYPE::ACTIVITY && slot.backgroundIndex == record.actIndex &&
           slot.activityIndex == record.animIndex;
  });
}

void SlimeCtrl::WithdrawPhoto() {
  if (!IsFocused()) return;
  GameManager& game = *GameManager::Instance;
  game.mCollectionButtonCtrl->Hide();
  if (game.InPhotoMode()) game.PhotoModeEnd();
}

}  // namespace pluvenna
