// The diagnostic log. Safe to use from any thread. Never give it a credential.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace pluvenna {

// What a line says in the place of a credential.
inline constexpr const char* kWithheld = "withheld";

enum class LogLevel { Info, Warning, Error, Off };

void WriteLog(LogLevel level, std::string_view line);

// Lines below `least` stay off the terminal. The default shows warnings and errors.
void SetTerminalLogLevel(LogLevel least);

// Also writes every line to a file of bounded size. An empty path closes it.
void SetLogFile(const std::filesystem::path& file);

// Also hands every line to `listener`, one call at a time. An empty function removes it.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace pluvenna
