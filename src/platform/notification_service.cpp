/*
 * Keeps notifications in the order of sending and, on each Poll, moves the due ones from
 * `scheduled` to `shown`. Nothing happens between Polls, so one appears at the first Poll at or
 * after its time.
 */
#include "platform/notification_service.h"

#include "base/log.h"
#include "platform/desktop_notice.h"

namespace pluvenna {

NotificationService::NotificationService(const Clock& clock, bool onDesktop)
    : clock(clock), onDesktop(onDesktop) {}

NotificationService::~NotificationService() = default;

void NotificationService::RegisterChannel(NotificationChannel channel) {
  const std::string id = channel.id;
  // Registering an id again replaces the earlier channel.
  channels[id] = std::move(channel);
}

void NotificationService::Send(LocalNotification notification, const std::string& channelId) {
  if (!channels.contains(channelId)) {
    LogWarning("A notification was sent on the unknown channel \"{}\".", channelId);
    return;
  }
  scheduled.push_back(std::move(notification));
}

void NotificationService::CancelAll() {
  scheduled.clear();
  shown.clear();
  notices.clear();
}

void NotificationService::Poll() {
  for (auto next = scheduled.begin(); next != scheduled.end();) {
    if (next->fireTime.ToUniversalTime() > clock.UtcNow()) {
      ++next;
      continue;
    }
    if (onDesktop) notices.push_back(std::make_unique<DesktopNotice>(next->title, next->text));
    // Moved only now, because the notice above reads the title and text.
    shown.push_back(std::move(*next));
    next = scheduled.erase(next);
  }
}

}  // namespace pluvenna
