// Everything outside the game: the data folder and the services. The application makes one, which is
// Platform::Instance for as long as it lives; it must outlive the engine. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/ad_service.h"
#include "platform/analytics.h"
#include "platform/cloud_storage.h"
#include "platform/data_folder.h"
#include "platform/device_description.h"
#include "platform/http_client.h"
#include "platform/main_thread_queue.h"
#include "platform/notification_service.h"
#include "platform/purchase_service.h"
#include "platform/push_service.h"
#include "platform/sign_in_service.h"
#include "platform/stored_settings.h"

namespace pluvenna {

// The defaults touch nothing outside the data folder, as a test wants it.
struct PlatformOptions {
  std::filesystem::path dataFolder;
  DeviceDescription device;
  bool desktopNotifications = false;
  // Hands a web or "mailto:" link to the desktop.
  std::function<void(const std::string& url)> urlOpener;
};

class Platform {
 public:
  static inline Platform* Instance = nullptr;

  // Throws a UserError when the data folder cannot be used. `clock` must outlive the platform.
  Platform(PlatformOptions options, const Clock& clock);
  ~Platform();

  // Delivers completions and events. Called at the start of every frame, also while an ad is showing.
  void Poll();
  // What goes on while the window is minimised and no frames run: notifications only.
  void PollInBackground();

  void OpenUrl(const std::string& url) const;

  const Clock& clock;
  DeviceDescription device;
  DataFolder dataFolder;
  StoredSettings settings;
  MainThreadQueue mainThread;
  HttpClient http;
  CloudStorage storage;
  SignInService signIn;
  AdService ads;
  PurchaseService purchases;
  NotificationService notifications;
  PushService push;
  Analytics analytics;

 private:
  std::function<void(const std::string& url)> urlOpener;
};

}  // namespace pluvenna
