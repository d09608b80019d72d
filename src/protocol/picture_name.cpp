#include "protocol/picture_name.h"

#include <fmt/format.h>

#include "base/text_format.h"
#include "base/text_scan.h"

namespace pluvenna {
namespace {

std::optional<DateTime> ParseStamp(std::string_view day, std::string_view time) {
  if (day.size() != sizeof("yyyyMMdd") - 1 || time.size() != sizeof("HHmmss") - 1) return std::nullopt;
  return DateTime::Parse(fmt::format("{}-{}-{} {}:{}:{}", day.substr(0, 4), day.substr(4, 2), day.substr(6),
                                     time.substr(0, 2), time.substr(2, 2), time.substr(4)));
}

}  // namespace

std::optional<PictureName> PictureName::Parse(std::string_view name) {
  std::string_view rest = name;
  TakeUntil(rest, '_');
  const std::string_view day = TakeUntil(rest, '_');
  const auto time = ParseStamp(day, TakeUntil(rest, '_'));
  const auto member = ParseNumber<std::uint64_t>(TakeUntil(rest, '_'));
  const auto slime = ParseNumber<std::uint16_t>(TakeUntil(rest, '_'));
  const auto slot = ParseNumber<std::uint16_t>(TakeUntil(rest, '.'));
  if (!time || !member || !slime || !slot) return std::nullopt;

  // Writing the name again checks its beginning and its end, and that nothing was spelled in another way.
  PictureName parsed{*time, std::to_string(*member), *slime, *slot};
  if (parsed.ToString() != name) return std::nullopt;
  return parsed;
}

std::string PictureName::ToString() const {
  return fmt::format("cl_{}_{}_{}_{}.png", time.ToString("yyyyMMdd_HHmmss"), memberIdx, slimeIndex, slot);
}

}  // namespace pluvenna
