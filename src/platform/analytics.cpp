#include "platform/analytics.h"

#include <fmt/format.h>

#include <fstream>

#include "base/clock.h"

namespace pluvenna {

// Events are not worth troubling a player over, so a file that cannot be written is passed over.
void Analytics::LogEvent(std::string_view name) {
  std::error_code error;
  if (const std::uintmax_t size = file_size(file, error); !error && size >= kFileBytes) {
    rename(file, file.string() + ".old", error);
  }
  std::ofstream(file, std::ios::app) << clock.Now().ToString() << ' ' << name << '\n';
  logged(name);
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) {
  LogEvent(fmt::format("{} {}={}", name, parameter, value));
}

}  // namespace pluvenna
