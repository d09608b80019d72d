// Collects the log for as long as it lives.
#pragma once

#include <mutex>
#include <string>

#include "base/log.h"

namespace pluvenna {

class LogCapture {
 public:
  explicit LogCapture(LogLevel least = LogLevel::Info) {
    SetLogListener([this, least](LogLevel level, std::string_view line) {
      if (level < least) return;
      // The listener and Text may run on different threads, so both take the lock.
      const std::lock_guard lock(mutex);
      text.append(line) += '\n';
    });
  }
  // The listener holds `this` and writes to `text`, so it must be gone before they are.
  ~LogCapture() { SetLogListener({}); }

  std::string Text() const {
    const std::lock_guard lock(mutex);
    return text;
  }

 private:
  mutable std::mutex mutex;
  std::string text;
};

}  // namespace pluvenna
