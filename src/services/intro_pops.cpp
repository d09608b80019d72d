/*
 * Fills and closes the intro's notice, maintenance and update windows. Initialize sets the texts
 * and clears `click`, and the caller then shows the window. The notice and the maintenance window
 * set `click` on the first press, so that further presses do nothing.
 */
#include "services/intro_pops.h"

#include "data/string_data.h"
#include "engine/scene/engine.h"
#include "platform/platform.h"
#include "services/deployment.h"
#include "services/intro_manager.h"
#include "shell/vell_text.h"

namespace pluvenna {

void IntroNoticePop::Initialize(std::string_view desc, std::function<void()> whenClosed) {
  click = false;
  closed = std::move(whenClosed);
  descText->SetText(IntroManager::GetText(desc));
  confirmText->SetText(IntroManager::GetText(StringData::CONFIRM));
}

void IntroNoticePop::Close() {
  if (std::exchange(click, true)) return;
  Hide();
  // The member is emptied before the callback runs, so a callback that initializes this notice
  // again does not lose its new one.
  if (closed) std::exchange(closed, {})();
}

void IntroTitledPop::Prepare(std::string_view title, std::string_view desc) {
  click = false;
  titleText->SetText(IntroManager::GetText(title));
  descText->SetText(IntroManager::GetText(desc));
  confirmText->SetText(IntroManager::GetText(StringData::CONFIRM));
}

void IntroServerPop::Initialize(std::string_view desc) { Prepare(StringData::INTRO_SERVER_TITLE, desc); }

void IntroServerPop::Close() {
  if (!std::exchange(click, true)) Engine::Instance->RequestQuit();
}

void IntroUpdatePop::Initialize() { Prepare(StringData::INTRO_UPDATE_TITLE, StringData::INTRO_UPDATE_DESC); }

// Does not look at `click`, so each press opens the page again.
void IntroUpdatePop::Close() { Platform::Instance->OpenUrl(DeploymentSettings().storePage); }

}  // namespace pluvenna
