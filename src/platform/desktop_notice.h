// One notification on the desktop, through libnotify. It is taken down with this object.
// Owned by NotificationService.
#pragma once

#include <string>

struct _NotifyNotification;

namespace pluvenna {

class DesktopNotice {
 public:
  // A desktop that shows no notifications is only logged.
  DesktopNotice(const std::string& title, const std::string& text);
  ~DesktopNotice();
  DesktopNotice(const DesktopNotice&) = delete;
  DesktopNotice& operator=(const DesktopNotice&) = delete;

 private:
  _NotifyNotification* notice = nullptr;
  bool visible = false;
};

}  // namespace pluvenna
