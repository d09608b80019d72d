// Tells a player who has been away for an hour what the slimes have gathered. One lives in the island scene.
#pragma once

#include <string>

#include "engine/scene/single.h"

namespace pluvenna {

class LocalNotificationManager : public Component, public Single<LocalNotificationManager> {
 public:
  std::string notificationId = "away";
  std::string notificationName = "away channel";
  float showSecond = 3600;

  // Schedules the notification.
  void Notification() const;
  // Cancels every notification of the application, scheduled or shown.
  static void RemoveNotification();

 private:
  void Awake() override { BecomeInstance(); }
  void Start() override;
};

}  // namespace pluvenna
