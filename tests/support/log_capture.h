// Collects the log for as long as it lives.
#pragma once

#include <mutex>
#include <string>

#include "base/log.h"

namespace pluvenna {

class LogCapture {
 public:
  LogCapture() {
    SetLogListener([this](LogLevel, std::string_view line) {
      const std::lock_guard lock(mutex);
      text.append(line) += '\n';
    });
  }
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
