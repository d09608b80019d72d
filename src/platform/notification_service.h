// Local notifications, shown on the desktop when their time comes. Owned by Platform. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/clock.h"

namespace pluvenna {

class DesktopNotice;

enum class NotificationImportance { Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
  std::string title;
  std::string text;
  // A reading of the platform's clock, local or UTC.
  DateTime fireTime;
};

class NotificationService {
 public:
  // Without `onDesktop` a notification whose time comes only moves to Shown.
  NotificationService(const Clock& clock, bool onDesktop);
  ~NotificationService();

  void RegisterChannel(NotificationChannel channel);
  // A notification on a channel that was never registered is dropped.
  void Send(LocalNotification notification, const std::string& channelId);
  // Cancels the scheduled notifications and takes down the shown ones.
  void CancelAll();

  void Poll();

  const std::vector<LocalNotification>& Scheduled() const { return scheduled; }
  const std::vector<LocalNotification>& Shown() const { return shown; }

 private:
  const Clock& clock;
  bool onDesktop;
  std::map<std::string, NotificationChannel> channels;
  std::vector<LocalNotification> scheduled;
  std::vector<LocalNotification> shown;
  std::vector<std::unique_ptr<DesktopNotice>> notices;
};

}  // namespace pluvenna
