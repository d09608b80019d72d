#include "shell/notice_pop.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "shell/vell_text.h"

namespace pluvenna {

void NoticePop::Initialize(std::string_view desc, Tone tone) {
  click = false;
  descText->SetText(desc);
  // The one window serves both, so the icon is chosen afresh each time.
  icon->sprite = tone == Tone::Neutral ? neutralIcon : warningIcon;
}

void ShowNotice(std::string_view desc, NoticePop::Tone tone) {
  NoticePop& notice = *GameManager::Instance->mNoticePop;
  notice.Initialize(desc, tone);
  notice.Show();
}

void ShowNetworkError() { ShowNotice(StringData::NETWORK_ERROR); }

}  // namespace pluvenna
