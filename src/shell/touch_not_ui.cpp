/*
 * Turns the overlay on and off, and registers it with GameManager while it shows.
 */
#include "shell/touch_not_ui.h"

#include "core/game_manager.h"

namespace pluvenna {

void TouchNotUi::Show() {
  GetNode().SetActive(true);
  GameManager::Instance->MainUiInsert(*this);
}

void TouchNotUi::Hide() {
  GetNode().SetActive(false);
  GameManager::Instance->MainUiRemove(*this);
}

}  // namespace pluvenna
