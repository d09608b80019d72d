#include "world/objects/rides_ctrl.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "world/objects/building_ctrl.h"

namespace pluvenna {

void RidesCtrl::Play() {
  nowCount = 0;
  anim->Play(BUILDINGANIM::PLAY);
}

// Plays the cycle again if any are left, and says whether it did.
bool RidesCtrl::Repeat(std::string_view state) {
  if (nowCount >= playCount) return false;
  ++nowCount;
  anim->Play(state);
  return true;
}

void RidesCtrl::PlayEnd() {
  if (Repeat(BUILDINGANIM::PLAY)) return;
  anim->Play(BUILDINGANIM::IDLE);
  End();
}

void RidesCtrl::PlayingEnd() {
  if (!Repeat(BUILDINGANIM::PLAYING)) anim->Play(BUILDINGANIM::END);
}

void RidesCtrl::End() { GameManager::Instance->BuildingOut(building->strIndex); }

}  // namespace pluvenna
