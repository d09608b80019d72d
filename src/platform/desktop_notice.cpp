/*
 * Shows a notification on construction and closes it on destruction.
 */
#include "platform/desktop_notice.h"

#include <libnotify/notify.h>

#include "base/log.h"

namespace pluvenna {

DesktopNotice::DesktopNotice(const std::string& title, const std::string& text) {
  // Leaves `notice` null and `visible` false, so the destructor has nothing to do.
  if (!notify_is_initted() && !notify_init("Pluvenna")) return;
  notice = notify_notification_new(title.c_str(), text.c_str(), nullptr);
  GError* error = nullptr;
  visible = notify_notification_show(notice, &error);
  if (error) {
    Log("The desktop did not show a notification: {}", error->message);
    g_error_free(error);
  }
}

DesktopNotice::~DesktopNotice() {
  // The notification is closed before the reference is given up, since that may free it.
  if (visible) notify_notification_close(notice, nullptr);
  if (notice) g_object_unref(notice);
}

}  // namespace pluvenna
