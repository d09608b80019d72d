/*
 * Confirm returns to the settings window first and then starts the cloud transfer that Initialize
 * chose. The outcome arrives later in a callback, and a successful load restarts the game.
 */
#include "screens/settings/game_save_load_pop.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "services/restart_manager.h"
#include "shell/notice_pop.h"
#include "shell/vell_text.h"
#include "world/batching_manager.h"

namespace pluvenna {
namespace {

void LoadFromCloud() {
  GameManager::Instance->GameLoad([](bool success) {
    if (!success) return ShowNetworkError();
    Node& restart = Engine::Instance->Scene().Instantiate(GameManager::Instance->restartObj);
    BatchingManager::Instance->ReStart();
    restart.Get<RestartManager>()->Restart();
  });
}

}  // namespace

void GameSaveLoadPop::Initialize(Kind type, std::string_view title, std::string_view desc) {
  // The overload without arguments clears the click flag; while that is set, ReturnToSettings
  // refuses.
  Initialize();
  nowtype = type;
  titleText->SetText(title);
  descText->SetText(desc);
}

void GameSaveLoadPop::Refresh() {
  cancleText->SetText(StringData::CANCLE);
  confirmText->SetText(StringData::CONFIRM);
}

void GameSaveLoadPop::Confirm() {
  // False means that a press was already taken, so a double tap starts one transfer and not two.
  if (ReturnToSettings()) nowtype == Kind::Save ? SaveToCloud() : LoadFromCloud();
}

void GameSaveLoadPop::SaveToCloud() {
  GameManager::Instance->GameSave([](bool success) {
    success ? ShowNotice(StringData::GAME_DATA_SAVE_COMPLETE, NoticePop::Tone::Neutral) : ShowNetworkError();
  });
}

}  // namespace pluvenna
