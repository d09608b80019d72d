/*
 * Captions three support buttons and builds a mailto link for the one pressed. The address and
 * subject come from the support table, while the body states the displayed id, game version,
 * system and device.
 */
#include "screens/settings/service_center_pop.h"

#include <fmt/format.h>

#include "base/version.h"
#include "core/game_manager.h"
#include "data/string_data.h"
#include "holders/data_manager.h"
#include "platform/platform.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"

namespace pluvenna {

void ServiceCenterPop::Refresh() {
  paymentText->SetText(StringData::PAYMENT_ISSUE);
  bugText->SetText(StringData::BUG_ISSUE);
  etcText->SetText(StringData::ETC_ISSUE);
}

std::string ServiceCenterPop::MyEscapeURL(std::string_view url) { return PercentEncode(url); }

void ServiceCenterPop::WriteTo(Category category) {
  PlayUiButtonSound();
  const Platform& platform = *Platform::Instance;
  // The line breaks are CR LF, the form that mailto bodies use once escaped.
  const std::string body =
      fmt::format("User Id : {}\r\nVersion : {}\r\nOS : {}\r\nDevice : {}",
                  GameManager::Instance->mSettingPop->DisplayedId(), ApplicationVersion(),
                  platform.device.operatingSystem, platform.device.model);
  // The category is itself the row number: kBug is 1 and takes the second row, so the enum and the
  // table must keep the same order.
  const EmailData& email = DataManager::Instance->mServiceCenterData.data[category];
  // The subject is escaped as the body is: a designer's title may hold spaces, Korean or an ampersand.
  platform.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", email.emailAddress,
                               MyEscapeURL(email.emailTitle), MyEscapeURL(body)));
}

}  // namespace pluvenna
