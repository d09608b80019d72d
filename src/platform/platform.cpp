/*
 * Builds the services in the order of their declaration in the class and polls them. That order
 * matters: `settings` needs the path from `dataFolder`, and later services use `settings`, `http`
 * or `mainThread`.
 */
#include "platform/platform.h"

namespace pluvenna {

Platform::Platform(PlatformOptions options, const Clock& clock)
    : clock(clock),
      device(std::move(options.device)),
      dataFolder(options.dataFolder),
      settings(dataFolder.Path() / "settings.db"),
      storage(http),
      signIn(mainThread),
      ads(mainThread, clock),
      purchases(mainThread, settings, clock, dataFolder.Path() / "store.key"),
      notifications(clock, options.desktopNotifications),
      push(settings),
      analytics(dataFolder.Path() / "analytics.log", clock),
      urlOpener(std::move(options.urlOpener)) {
  Instance = this;
}

Platform::~Platform() {
  // Another platform may have taken Instance over, and then keeps it.
  if (Instance == this) Instance = nullptr;
}

void Platform::Poll() {
  http.Poll();
  // Drained after the HTTP completions, so that what they post still runs in this frame.
  mainThread.Drain();
  ads.Poll();
  push.Poll();
  notifications.Poll();
}

void Platform::PollInBackground() { notifications.Poll(); }

void Platform::OpenUrl(const std::string& url) const {
  if (urlOpener) urlOpener(url);
}

}  // namespace pluvenna
