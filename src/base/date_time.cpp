/*
 * Keeps a DateTime as microseconds since 0001-01-01 and leaves the calendar arithmetic to
 * std::chrono. Year, Month and Day are worked out from the ticks on each call. Parse walks the
 * text once with a Scanner, which drops from the front what it has read. Conversions between UTC
 * and local time ask the C library for the zone's offset, and the private constructor holds
 * results in range.
 */
#include "base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace pluvenna {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay{chrono::year{1} / 1 / 1};

constexpr TimeSpan SinceEarliest(chrono::sys_days day) {
  return TimeSpan::FromTicks((day - kFirstDay).count() * TimeSpan::kTicksPerDay);
}

constexpr TimeSpan kUnixEpoch = SinceEarliest(chrono::sys_days{});
// The last microsecond of the year 9999.
constexpr TimeSpan kLatest = SinceEarliest(chrono::year{10000} / 1 / 1) - TimeSpan::FromTicks(1);

chrono::year_month_day CalendarDate(std::int64_t ticks) {
  // The constructor keeps ticks from going negative, so the division rounds down to the start of
  // the day.
  return kFirstDay + chrono::days{ticks / TimeSpan::kTicksPerDay};
}

// How far the device's zone is ahead of UTC at that instant.
TimeSpan ZoneOffsetAt(DateTime utc) {
  const std::time_t seconds = utc.UnixTime().Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

// Takes the pieces of a date from the front of a text.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  bool AtEnd() const { return rest.empty(); }

  bool Skip(char expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(1);
    return true;
  }

  // A failure may already have consumed digits, so callers give up on the text. Fraction asks for
  // one digit at a time and so loses nothing.
  bool Digits(int count, int& value) {
    for (value = 0; count > 0; --count) {
      if (AtEnd() || rest.front() < '0' || rest.front() > '9') return false;
      value = value * 10 + (rest.front() - '0');
      rest.remove_prefix(1);
    }
    return true;
  }

  TimeSpan Fraction() {
    std::int64_t ticks = 0;
    std::int64_t unit = TimeSpan::kTicksPerSecond;
    // Each digit is worth a tenth of the one before: .25 gives 200000 + 50000 ticks. After six
    // digits the unit is 0, so finer ones are read but add nothing.
    for (int digit = 0; Digits(1, digit);) ticks += digit * (unit /= 10);
    return TimeSpan::FromTicks(ticks);
  }

 private:
  std::string_view rest;
};

std::optional<TimeSpan> ScanTimeOfDay(Scanner& in) {
  int hour = 0, minute = 0, second = 0;
  if (!(in.Digits(2, hour) && in.Skip(':') && in.Digits(2, minute) && in.Skip(':') && in.Digits(2, second))) {
    return std::nullopt;
  }
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const TimeSpan whole = TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
  return in.Skip('.') ? whole + in.Fraction() : whole;
}

}  // namespace

// A sum past either end comes out as that end.
DateTime::DateTime(TimeSpan sinceEarliest, DateTimeKind kind)
    : ticks(std::clamp(sinceEarliest, TimeSpan(), kLatest).Ticks()), kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(SinceEarliest(chrono::year{year} / month / day) +
                   TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second),
               kind) {}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
  return DateTime(kUnixEpoch + sinceEpoch, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner in(text);
  int year = 0, month = 0, day = 0;
  if (!(in.Digits(4, year) && in.Skip('-') && in.Digits(2, month) && in.Skip('-') && in.Digits(2, day))) {
    return std::nullopt;
  }
  // std::chrono accepts the year 0, which lies before the earliest time. ok() turns down days such
  // as 30 February.
  if (year < 1 || !(chrono::year{year} / month / day).ok()) return std::nullopt;

  // No separator means midnight. After a separator, a malformed time gives none and the whole text
  // is refused.
  const std::optional<TimeSpan> time = in.Skip('T') || in.Skip(' ') ? ScanTimeOfDay(in) : TimeSpan();
  const DateTimeKind kind = in.Skip('Z') ? DateTimeKind::Utc : DateTimeKind::Unspecified;
  if (!time || !in.AtEnd()) return std::nullopt;
  return DateTime(year, month, day).WithKind(kind) + *time;
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{CalendarDate(ticks).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CalendarDate(ticks).day()}); }

TimeSpan DateTime::UnixTime() const { return TimeSpan::FromTicks(ticks) - kUnixEpoch; }

DateTime DateTime::ToUniversalTime() const {
  if (kind != DateTimeKind::Local) return *this;
  // The offset depends on the instant that is sought. A first guess gets past any change of the clocks.
  const DateTime guess = *this - ZoneOffsetAt(*this);
  // Where summer time (+2) starts at 01:00 UTC, 01:30 local that day is first read as if it were
  // UTC: +2, so the guess is 23:30 the day before. The offset there is +1, which gives 00:30 UTC.
  return (*this - ZoneOffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind != DateTimeKind::Utc) return *this;
  return (*this + ZoneOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

std::string DateTime::ToString(std::string_view pattern) const {
  // yyyy stands before yy because the first match wins.
  const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()}, {"yy", Year() % 100}, {"MM", Month()},
                                                    {"dd", Day()},    {"HH", Hour()},       {"mm", Minute()},
                                                    {"ss", Second()}};
  std::string text;
  while (!pattern.empty()) {
    const auto part = std::find_if(std::begin(parts), std::end(parts), [&](const auto& candidate) {
      return pattern.starts_with(candidate.first);
    });
    if (part == std::end(parts)) {
      text += pattern.front();
      pattern.remove_prefix(1);
    } else {
      // Pads with zeros to the length of the placeholder: May under MM gives 05.
      text += fmt::format("{:0{}}", part->second, part->first.size());
      pattern.remove_prefix(part->first.size());
    }
  }
  return text;
}

}  // namespace pluvenna
