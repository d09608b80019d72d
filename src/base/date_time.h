// Calendar times and the spans between them, as plain values of microsecond resolution.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pluvenna {

class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerSecond = 1'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromSeconds(double seconds) {
    return TimeSpan(static_cast<std::int64_t>(seconds * kTicksPerSecond + (seconds < 0 ? -0.5 : 0.5)));
  }
  static constexpr TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

  constexpr std::int64_t Ticks() const { return ticks; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

  // The parts of a countdown: 90 minutes are 1 of Hours() and 30 of Minutes().
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

  std::int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

// The reading of a calendar and a clock. Comparisons and differences look at the reading alone, not at the
// kind: convert first where UTC and local times meet.
class DateTime {
 public:
  // The earliest time, 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // The UTC time that lies `sinceEpoch` after the start of 1970.
  static DateTime FromUnixTime(TimeSpan sinceEpoch);

  // Reads "2024-05-31", optionally followed by a blank or "T", "13:45:10", a fraction and "Z" for UTC.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  DateTimeKind Kind() const { return kind; }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }
  TimeSpan UnixTime() const;

  // The start of the same day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }

  // The same reading under another kind.
  DateTime WithKind(DateTimeKind other) const { return DateTime(TimeSpan::FromTicks(ticks), other); }

  // The same instant in the other zone. A time of unspecified kind belongs to no zone and stays as it is.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Replaces yyyy, yy, MM, dd, HH, mm and ss in `pattern` and keeps everything else.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const { return DateTime(TimeSpan::FromTicks(ticks) + span, kind); }
  DateTime operator-(TimeSpan span) const { return DateTime(TimeSpan::FromTicks(ticks) - span, kind); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  TimeSpan operator-(DateTime earlier) const { return TimeSpan::FromTicks(ticks - earlier.ticks); }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  // Keeps the result within the years 1 to 9999, which its text can hold.
  DateTime(TimeSpan sinceEarliest, DateTimeKind kind);

  std::int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace pluvenna
