/*
 * Schedules a message about what the slimes earn, due showSecond seconds after the call. Start
 * registers the channel under the notificationId that Notification later sends with, then cancels
 * what is still pending. The text is composed when the message is scheduled, so later changes to
 * the slimes do not alter it.
 */
#include "services/local_notification_manager.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "platform/platform.h"
#include "shell/language_manager.h"

namespace pluvenna {
namespace {

// The payouts of every slime that the notification speaks of.
constexpr double kPayoutsAway = 120;

std::string AwayText(const GameManager& game) {
  // Without slimes there is no amount to quote, so a text without one is used.
  if (game.mSlime.data.empty()) return std::string(LanguageManager::Text(StringData::AWAY_NOTI_EMPTYDESC));
  // A total reward of 5 is announced as 600.
  const Cost gathered = game.GetTotalRewardValue() * kPayoutsAway;
  return LanguageManager::StringFormat(StringData::AWAY_NOTI_DESC, gathered.text());
}

}  // namespace

void LocalNotificationManager::Start() {
  Platform::Instance->notifications.RegisterChannel({.id = notificationId,
                                                     .name = notificationName,
                                                     .description = notificationName,
                                                     .importance = NotificationImportance::High});
  RemoveNotification();
}

void LocalNotificationManager::Notification() const {
  Platform& platform = *Platform::Instance;
  platform.notifications.Send({.title = std::string(LanguageManager::Text(StringData::AWAY_NOTI_TITLE)),
                               .text = AwayText(*GameManager::Instance),
                               .fireTime = platform.clock.UtcNow().AddSeconds(showSecond)},
                              notificationId);
}

void LocalNotificationManager::RemoveNotification() { Platform::Instance->notifications.CancelAll(); }

}  // namespace pluvenna
