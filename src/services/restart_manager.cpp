#include "services/restart_manager.h"

#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "services/restart_canvas.h"
#include "services/security_manager.h"
#include "shell/vell_text.h"

namespace pluvenna {

void RestartManager::Awake() {
  BecomeInstance();
  GetNode().KeepAcrossScenes();
}

void RestartManager::Restart() {
  // The island is made anew from records that may wait for an account newer than the one in hand.
  SecurityManager::Instance->DoubtAccount();
  GameManager::Instance->adminObj->Destroy();
  canvas->CoverShow({});
  StartRoutine(ChangeAsyncSceneLoading([this] {
    canvas->BarHide();
    GameManager::Instance->GameStarted();
    canvas->barText->SetText("");
  }));
}

Routine RestartManager::ChangeAsyncSceneLoading(std::function<void()> callback) {
  canvas->BarShow();
  canvas->bar->SetFillAmount(0);
  co_await canvas->LoadIsland();
  callback();
}

}  // namespace pluvenna
