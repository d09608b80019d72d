/*
 * Turns a help panel's pages and registers it with GameManager while open.
 */
#include "shell/tuto_ui.h"

#include "core/game_manager.h"
#include "world/audio_manager.h"

namespace pluvenna {

void TutoUi::Initialize() {
  TurnTo(0);
  Setting();
}

void TutoUi::Close() {
  PlayUiButtonSound();
  Hide();
}

void TutoUi::Showing() { GameManager::Instance->MainUiInsert(*this); }
void TutoUi::Hiding() { GameManager::Instance->MainUiRemove(*this); }

void TutoUi::TurnTo(int page) {
  // With 3 pages, NextStep on page 2 stays there. The clamp needs at least one page.
  stepValue = std::clamp(page, 0, static_cast<int>(step.size()) - 1);
  for (Node* node : step) node->SetActive(node == step[stepValue]);
}

}  // namespace pluvenna
