#include "world/offers/paper_items.h"

#include "core/game_manager.h"
#include "engine/particles/particle_system.h"
#include "screens/rewards/paper_button_ctrl.h"

namespace pluvenna {
namespace {

// The boat starts out keeled over under the sea, and the airplane far off to the right. A rotation is
// written w, x, y, z.
constexpr Vec3 kBoatStart{-9.6f, -5.39f, -22.13f};
constexpr Quat kBoatStartRotation{0.9f, 0, 0, 0.4f};
constexpr Vec3 kAirplaneStart{32.7f, 3.3f, 0.8f};
constexpr Quat kAirplaneStartRotation{0.2f, 0, 1, 0};

}  // namespace

void PaperItem::Start() {
  GetNode().SetPosition(initialPos).SetRotation(initialRot);
  BoatTrailOff();
}

void PaperItem::ShowOffer() {
  GameManager& game = *GameManager::Instance;
  game.mPaperButtonCtrl->Initialize(row);
  game.mPaperButtonCtrl->Show();
  game.mSlimeFocusDesc->SetActive(true);
}

void PaperItem::MoveModeEnd() {
  GameManager& game = *GameManager::Instance;
  game.mPaperButtonCtrl->Hide();
  game.mSlimeFocusDesc->SetActive(false);
  FloatingOffer::MoveModeEnd();
}

PaperBoatCtrl::PaperBoatCtrl() : PaperItem(0, kBoatStart, kBoatStartRotation) {}
void PaperBoatCtrl::BoatTrailOn() { particle->Play(); }
void PaperBoatCtrl::BoatTrailOff() { particle->Stop(); }

PaperAirplaineCtrl::PaperAirplaineCtrl() : PaperItem(1, kAirplaneStart, kAirplaneStartRotation) {}

}  // namespace pluvenna
