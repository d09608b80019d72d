/*
 * Reads the system's time for SystemClock; a tick is a microsecond, so the count since 1970 needs
 * no scaling.
 */
#include "base/clock.h"

#include <chrono>

namespace pluvenna {

DateTime SystemClock::UtcNow() const {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch());
  return DateTime::FromUnixTime(TimeSpan::FromTicks(sinceEpoch.count()));
}

SteppedClock::SteppedClock() : SteppedClock(DateTime(2025, 5, 14, 12, 0, 0, DateTimeKind::Local)) {}

}  // namespace pluvenna
