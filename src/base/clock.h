// The wall clock, handed to whoever needs the date so that tests can own time. Any thread may read one.
#pragma once

#include <atomic>
#include <cstdint>

#include "base/date_time.h"

namespace pluvenna {

class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;

  // The time in the device's zone.
  DateTime Now() const { return UtcNow().ToLocalTime(); }
};

class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
};

// A clock that moves only when it is told to.
class SteppedClock final : public Clock {
 public:
  // Starts at noon of an ordinary day, far from any change of date.
  SteppedClock();

  // A start of unspecified kind counts as UTC.
  explicit SteppedClock(DateTime start) { Set(start); }

  DateTime UtcNow() const override { return DateTime::FromUnixTime(TimeSpan::FromTicks(unixTicks)); }

  void Set(DateTime now) { unixTicks = now.ToUniversalTime().UnixTime().Ticks(); }
  void Advance(TimeSpan span) { unixTicks += span.Ticks(); }

 private:
  std::atomic<std::int64_t> unixTicks = 0;
};

}  // namespace pluvenna
