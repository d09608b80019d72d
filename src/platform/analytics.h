// Analytics events, written to a local file of bounded size: nothing leaves the machine. Owned by Platform.
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/signal.h"

namespace pluvenna {

class Clock;

class Analytics {
 public:
  // A full file replaces the one before it, whose name ends in ".old".
  static constexpr std::uintmax_t kFileBytes = 256 << 10;

  Analytics(std::filesystem::path file, const Clock& clock) : file(std::move(file)), clock(clock) {}

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value);

  // Each event as it is written: "login success", or "skill use 2=0" with a parameter.
  Signal<std::string_view> logged;

 private:
  std::filesystem::path file;
  const Clock& clock;
};

}  // namespace pluvenna
