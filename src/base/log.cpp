/*
 * Sends each line to the terminal, a rotating file and a listener, of which only the terminal
 * filters by level. One mutex guards all three during writes and changes, so lines from different
 * threads do not mix and no destination is replaced in the middle of a line.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <mutex>
#include <optional>

namespace pluvenna {
namespace {

constexpr std::size_t kLogFileBytes = 1 << 20;

struct Destinations {
  std::mutex mutex;
  LogLevel terminalLevel = LogLevel::Warning;
  std::optional<spdlog::logger> file;
  std::function<void(LogLevel, std::string_view)> listener;
};

Destinations destinations;

spdlog::level::level_enum FileLevel(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  const std::lock_guard lock(destinations.mutex);
  if (level >= destinations.terminalLevel) {
    // The precision bounds the read, as a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  if (destinations.file) destinations.file->log(FileLevel(level), spdlog::string_view_t(line));
  // Runs with the mutex held, so a listener must not log or call a setter: std::mutex is not
  // recursive.
  if (destinations.listener) destinations.listener(level, line);
}

void SetTerminalLogLevel(LogLevel least) {
  const std::lock_guard lock(destinations.mutex);
  destinations.terminalLevel = least;
}

void SetLogFile(const std::filesystem::path& file) {
  const std::lock_guard lock(destinations.mutex);
  // The old file closes first, so a failed opening leaves no log file at all.
  destinations.file.reset();
  if (file.empty()) return;
  try {
    destinations.file.emplace("",
                              std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kLogFileBytes, 1));
    // Each line is flushed at once, so little is lost if the process dies.
    destinations.file->flush_on(spdlog::level::info);
  } catch (const spdlog::spdlog_ex& error) {
    std::fprintf(stderr, "%s. Going on without a log.\n", error.what());
  }
}

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
  const std::lock_guard lock(destinations.mutex);
  destinations.listener = std::move(listener);
}

}  // namespace pluvenna
