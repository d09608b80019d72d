/*
 * Checks the arithmetic of DateTime, its strict parsing, and the conversion between local time and
 * UTC in JSON and in SteppedClock. The tests that depend on a zone use the InAZone fixture, which
 * sets TZ for the whole process and puts it back afterwards, so the device's own zone does not
 * matter.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "base/clock.h"
#include "base/json_codec.h"

namespace pluvenna {
namespace {

// Puts the device in a zone that is one hour ahead of UTC in winter and two in summer.
class InAZone : public testing::Test {
 protected:
  InAZone() {
    // Copied, because setenv may invalidate the pointer. It stays empty when TZ was unset, and the
    // destructor then unsets it again, as an empty TZ would mean UTC.
    if (const char* zone = std::getenv("TZ")) formerZone = zone;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~InAZone() override {
    formerZone ? setenv("TZ", formerZone->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> formerZone;
};

TEST(DateTime, CountsAcrossMonthsAndLeapDays) {
  // 1.5 seconds after 23:59:59 is half a second into 29 February. The text drops that half, but
  // the difference below still has it.
  const DateTime time = DateTime(2024, 2, 28, 23, 59, 59).AddMilliseconds(1500);
  EXPECT_EQ(time.ToString("yyyyMMdd_HHmmss"), "20240229_000000");
  EXPECT_EQ(time.Date().AddDays(1), DateTime(2024, 3, 1));
  EXPECT_EQ((time - DateTime(2024, 2, 28)).TotalSeconds(), 86'400.5);
  // The default is the earliest date, and going back from it stays there.
  EXPECT_EQ(DateTime().AddDays(-1).ToString(), "0001-01-01 00:00:00");
}

TEST(DateTime, ReadsOnlyRealDates) {
  EXPECT_EQ(DateTime::Parse("2024-05-31 13:45:10"), DateTime(2024, 5, 31, 13, 45, 10));
  EXPECT_EQ(DateTime::Parse("2024-05-31T13:45:10.25Z"), DateTime(2024, 5, 31, 13, 45, 10).AddSeconds(0.25));
  for (const char* text :
       {"", "0000-00-00 00:00:00", "2023-02-29", "2024-05-31T24:00:00", "2024-05-31 13:45", "2024-05-31x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST_F(InAZone, ALocalTimeIsStoredAsUtcAndOneWithoutAZoneAsItIs) {
  const DateTime local(2024, 7, 1, 0, 30, 0, DateTimeKind::Local);
  // Half past midnight in July is 22:30 UTC on the day before. The 0.9 seconds are cut off, not
  // rounded up.
  EXPECT_EQ(ToJson(local.AddSeconds(0.9)), R"("2024-06-30T22:30:00Z")");
  EXPECT_EQ(FromJson<DateTime>(ToJson(local)).ToLocalTime(), local);
  EXPECT_EQ(ToJson(DateTime(2000, 1, 1)), R"("2000-01-01T00:00:00")");
  EXPECT_EQ(FromJson<DateTime>(R"("2000-01-01T00:00:00")").Kind(), DateTimeKind::Unspecified);
}

TEST_F(InAZone, ASteppedClockCrossesTheChangeToSummerTime) {
  // At 02:00 on this day the clocks jump to 03:00. One hour after 01:30 is therefore 03:30; adding
  // the hour to the local time would give 02:30, which does not exist.
  SteppedClock clock(DateTime(2024, 3, 31, 1, 30, 0, DateTimeKind::Local));
  EXPECT_EQ(clock.UtcNow(), DateTime(2024, 3, 31, 0, 30));
  clock.Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(clock.Now(), DateTime(2024, 3, 31, 3, 30));
}

}  // namespace
}  // namespace pluvenna
