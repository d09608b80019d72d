/*
 * Describes the machine from uname, two system files and the locale variables, with a fallback for
 * each part that cannot be found.
 */
#include "platform/device_description.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

namespace pluvenna {
namespace {

// The rest of the first line of `file` that begins with `prefix`.
std::string LineAfter(const char* file, std::string_view prefix = "") {
  // A file that cannot be opened yields no lines and so an empty result, which the callers
  // replace. With the default prefix the first line matches.
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(prefix)) return line.substr(prefix.size());
  }
  return "";
}

std::string OperatingSystem(const utsname& kernel) {
  std::string distribution = LineAfter("/etc/os-release", "PRETTY_NAME=");
  // Values in os-release may be quoted: PRETTY_NAME="Some Linux 1" becomes Some Linux 1.
  std::erase(distribution, '"');
  const std::string release = fmt::format("{} {}", kernel.sysname, kernel.release);
  return distribution.empty() ? release : fmt::format("{}, {}", distribution, release);
}

std::string Model(const utsname& kernel) {
  const std::string product = LineAfter("/sys/class/dmi/id/product_name");
  return product.empty() ? fmt::format("PC ({})", kernel.machine) : product;
}

std::string_view MessageLocale() {
  // The first variable that is set and not empty wins, in the usual order of precedence for
  // messages.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return "";
}

SystemLanguage Language() {
  const std::string_view locale = MessageLocale();
  // "ko_KR.UTF-8" gives "ko". A locale without any of these marks is taken whole, so "C" ends as
  // Other.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  if (code == "ko") return SystemLanguage::Korean;
  if (code == "en") return SystemLanguage::English;
  if (code == "ja") return SystemLanguage::Japanese;
  // Must come before the plain "zh" test, because the code of "zh_TW" is also "zh".
  if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK")) return SystemLanguage::ChineseTraditional;
  if (code == "zh") return SystemLanguage::Chinese;
  return SystemLanguage::Other;
}

}  // namespace

DeviceDescription DescribeThisDevice() {
  // Starts zeroed, so its fields read as empty strings if uname fails.
  utsname kernel{};
  uname(&kernel);
  return {.operatingSystem = OperatingSystem(kernel), .model = Model(kernel), .language = Language()};
}

}  // namespace pluvenna
