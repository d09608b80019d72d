/*
 * Pins the exact text that number patterns and placeholders produce, and what passes through
 * unchanged.
 */
#include "base/text_format.h"

#include <gtest/gtest.h>

namespace pluvenna {
namespace {

TEST(TextFormat, FormatsNumbersByPattern) {
  // Halves round away from zero, so 2.5 gives 3, and a negative number that rounds to zero loses
  // its minus sign.
  const std::tuple<double, const char*, const char*> cases[] = {
      {0, "#,##0", "0"},
      {999.5, "#,##0", "1,000"},
      {-1234567, "#,##0", "-1,234,567"},
      {1.0005, "0.000", "1.001"},
      {-0.0004, "0.000", "0.000"},
      {0.00051, "0.000", "0.001"},
      {2.5, "0.", "3"},
      {1.25, "0.0###", "1.25"},
      {7, "00", "07"},
      {1234.56, "#,##0.0", "1,234.6"},
      {1e20, "0", "100000000000000000000"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
}

TEST(TextFormat, FillsPlaceholders) {
  EXPECT_EQ(Format("{0} {1:#,##0} ({1}/{0})", "보석", 1234567), "보석 1,234,567 (1234567/보석)");
  EXPECT_EQ(Format("{0} {1} {2}", 0.1f, 50.0, 1e15), "0.1 50 1E+15");
  // A number pattern has no effect on a string argument, even one made of digits.
  EXPECT_EQ(Format("{0:#,##0}", std::string("1234")), "1234");
}

TEST(TextFormat, LeavesAloneWhatNamesNoArgument) {
  // Doubled braces are no escape: the inner {0} is still filled, which leaves {5}.
  EXPECT_EQ(Format("} {1} {x} {} {{0}} {0", 5), "} {1} {x} {} {5} {0");
  // Text brought in by an argument is not searched for placeholders again.
  EXPECT_EQ(Format("{0}{1}", "{1}", "x"), "{1}x");
}

}  // namespace
}  // namespace pluvenna
