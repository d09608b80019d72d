/*
 * Keeps a list of interface components and answers small questions about the screen. The pointer
 * queries both raycast at the current input position, but differ in what they count as a hit. The
 * list holds plain pointers, so a component must be removed before it is destroyed.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "core/layers.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "world/photo/photo_mode_ctrl.h"

namespace pluvenna {

void GameManager::MainUiInsert(const Component& obj) { mUi.push_back(&obj); }

void GameManager::MainUiRemove(const Component& obj) {
  // Removing a component that was not inserted does nothing.
  if (const auto found = std::find(mUi.begin(), mUi.end(), &obj); found != mUi.end()) mUi.erase(found);
}

bool GameManager::InPhotoMode() const { return mPhotoModeCtrl->isShow; }

bool GameManager::IsPointerOverUIObject() { return RaycastInterface(Input::Position()) != nullptr; }

bool GameManager::IsPointerOverUIObjectCamera() {
  const Graphic* topmost = RaycastInterface(Input::Position());
  // Graphics on the in-game layer do not count here, though they do in IsPointerOverUIObject.
  return topmost && topmost->GetNode().layer != kInGameUiLayer;
}

void GameManager::PostProcessingOnOff() { postProcess->SetEnabled(!postProcess->Enabled()); }

int GameManager::countDigit(long long n) {
  // The sign is not counted and zero has no digits: -120 gives 3, and 0 gives 0.
  int digits = 0;
  for (; n != 0; n /= 10) ++digits;
  return digits;
}

}  // namespace pluvenna
