#include "shell/notice_pop.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "shell/vell_text.h"

namespace pluvenna {

void NoticePop::Initialize(std::string_view desc) {
  click = false;
  descText->SetText(desc);
}

void ShowNotice(std::string_view desc) {
  NoticePop& notice = *GameManager::Instance->mNoticePop;
  notice.Initialize(desc);
  notice.Show();
}

void ShowNetworkError() { ShowNotice(StringData::NETWORK_ERROR); }

}  // namespace pluvenna
