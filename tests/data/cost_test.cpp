/*
 * Checks amounts kept as a number and a count of thousands, where group 1 is written A and group 2
 * is B, and the helpers that shorten plain numbers. Most cases compare the printed text, which is
 * rounded to three decimals. Where rounding would hide a difference, the number or the group is
 * compared instead.
 */
#include "data/cost.h"

#include <gmock/gmock.h>

#include "data/currency_converter.h"

namespace pluvenna {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// The row number tells which case failed, as several rows expect the same text.
void ExpectTexts(std::initializer_list<std::pair<Cost, const char*>> cases) {
  int row = 0;
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(amount.text(), text) << "row " << row;
    ++row;
  }
}

TEST(Cost, NormalisesAndPrints) {
  ExpectTexts({
      {Cost(1500), "1.500A"},
      {Cost(1234.5, 'A'), "1.235B"},
      {Cost(0.5, 'B'), "500.000A"},
      {Cost(0.5), "0.500"},
      {Cost(0.0005, 'A'), "0.500"},
      {Cost(1e-28, 12), "100.000B"},
      {Cost(0, 'C'), "0.000"},
      {Cost(-5000), "-5000.000"},
      {Cost(999.9996), "1000.000"},
      {Cost(1'000'000), "1.000B"},
      {Cost(*Decimal::Parse("999999.99999999999999")), "1.000B"},
      {Cost(1000.0, 25), "1.000Z"},
      {Cost(1000.0, 26), "1.000AA"},
      {Cost(1, 53), "1.000BA"},
      {Cost(1, 702), "1.000ZZ"},
      {Cost(1, 703), "1.000AAA"},
      {Cost(1.5, 'B', 'C'), "1.500BC"},
      {Cost(1.5, 'Z', 'Y', 'X'), "1.500ZYX"},
      {*Cost::Parse("2500DE"), "2.500DF"},
      {CharEnum::PackageCost, "100.000C"},
      {CharEnum::MinusCost, "-1.000"},
  });
  for (const char* text : {"", "A", "1a", "1 A", "1AAAA", "1A1"}) EXPECT_FALSE(Cost::Parse(text)) << text;
}

// Subtracting amounts that print alike gives zero: 5.0004A less 5.0001A is 0.000, not 0.300.
TEST(Cost, AddsAndSubtracts) {
  ExpectTexts({
      {Cost(999.5) + Cost(0.7), "1.000A"},
      {Cost(250) + Cost(1.5, 1), "1.750A"},
      {Cost(1.5, 1) + 250.0, "1.750A"},
      {Cost(500) + 999'500.0, "1.000B"},
      {Cost(5.5, 1) - Cost(5, 1), "500.000"},
      {Cost(5.0004, 1) - Cost(5.0001, 1), "0.000"},
      {Cost(2, 1) - Cost(3, 1), "-1.000A"},
      {Cost(999) - Cost(1, 1), "-1.000"},
      {Cost(1, 1) - Cost(999.999), "0.001"},
      {Cost(1, 1) - 999.999, "0.001"},
      {Cost(5.0004, 1) - 5000.1, "0.000"},
      {Cost(500) - 2000.0, "-1.500A"},
  });
  // Ten groups apart, the smaller amount is lost entirely. Nine apart, it still fits into the 27th
  // decimal.
  EXPECT_EQ((Cost(1, 12) + Cost(999, 2)).value, 1);
  EXPECT_EQ((Cost(1, 11) + Cost(999, 2)).value.ToString(), "1.000000000000000000000000999");
}

// Multiplying adds the groups, so A times B lands on C, and B to the third power on F.
TEST(Cost, MultipliesDividesAndRaises) {
  ExpectTexts({
      {Cost(2, 1) * Cost(3, 2), "6.000C"},
      {Cost(0.5) * Cost(0.5), "0.250"},
      {Cost(0.5) * Cost(1, 1), "500.000"},
      {Cost(2, 1) * 0.5, "1.000A"},
      {Cost(2, 1) * 0.0001, "0.200"},
      {Cost(5) * 0.5, "2.500"},
      {Cost(4) * 1.5, "6.000"},
      {Cost(1.2, 2) * 2500, "3.000C"},
      {Cost(7, 3) * 0, "0.000"},
      {Cost(7, 3) * -2, "-14.000C"},
      {Cost(1, 2) / Cost(4, 1), "250.000"},
      {Cost(6) / Cost(2, 1), "0.003"},
      {Cost(1, 2) / 4000.0, "250.000"},
      {Cost(6) / 0.0001, "60.000A"},
      {Cost::Pow(Cost(2), 10), "1.024A"},
      {Cost::Pow(Cost(1, 2), 3), "1.000F"},
      {Cost::Pow(Cost(7), 0), "1.000"},
      {Cost::Pow(Cost(-7), 1), "-7.000"},
      {Cost::Pow(CharEnum::MinusCost, 3), "-1.000"},
  });
  EXPECT_THAT([] { Cost::Pow(Cost(2), -1); }, ThrowsMessage<std::domain_error>(StrEq("n > 0 please ")));
  // A negative base is refused for this square, although the rows above accept -7 to the first
  // power and -1 to the third.
  EXPECT_THAT([] { Cost::Pow(Cost(-2), 2); }, ThrowsMessage<std::domain_error>(StrEq("pay < 0.0 error")));
  EXPECT_THROW(Cost(1) / 0.0, std::domain_error);
  EXPECT_THROW(Cost(1) / CharEnum::ZeroCost, std::domain_error);
}

TEST(Cost, NothingTimesALotIsStillNothing) { EXPECT_LT(CharEnum::ZeroCost * 5000, Cost(1)); }

// Order goes by group first, equality by printed text. Hence 1e-20 equals 3e-20, both printing
// 0.000, while 999.9996 differs from 1A because it prints as 1000.000. Amounts that print alike
// must also share a hash code.
TEST(Cost, ComparesByGroupAndIsEqualByText) {
  EXPECT_GT(Cost(1, 1), Cost(999.9));
  EXPECT_GE(Cost(2.5, 1), 2500.0);
  EXPECT_LT(Cost(2.4, 1), 2500.0);
  EXPECT_LT(Cost(-5), 0.0);
  EXPECT_FALSE(CharEnum::ZeroCost < 0.0);
  EXPECT_EQ(CharEnum::ZeroCost, 0.0);
  EXPECT_NE(Cost(2.5), 2500.0);
  EXPECT_EQ(Cost(1e-20), 3e-20);
  EXPECT_EQ(Cost(1.0004, 1), Cost(1.0001, 1));
  EXPECT_NE(Cost(999.9996), Cost(1, 1));
  EXPECT_EQ(Cost(1500).GetHashCode(), Cost(1.5, 1).GetHashCode());
}

// The plain form rounds and the Cap form cuts off: 1,567,800 becomes 1.568B or 1.5B. Korean units
// go by 10,000, so 9999 has none. Past the end of the Japanese list the letters take over,
// starting with A.
TEST(CurrencyConverter, ShortensPlainNumbers) {
  using namespace CurrencyConverter;
  const std::pair<std::string, const char*> cases[] = {
      {ToCommonCurrencyString(999), "999"},
      {ToCommonCurrencyString(1'567'800), "1.568B"},
      {ToCommonCurrencyString(2e81), "2.000AA"},
      {ToCommonCurrencyCapString(12.9), "12"},
      {ToCommonCurrencyCapString(1'567'800), "1.5B"},
      {ToCommonCurrencyCapString(156'780), "156A"},
      {ToCurrencyString(9999, koreanCurrencyList), "9999"},
      {ToCurrencyString(12'345, koreanCurrencyList), "1.2345만"},
      {ToCurrencyString(3e48, chinaCurrencyList), "3极"},
      {ToCurrencyString(3e52, japanCurrencyList), "3A"},
      {ToCurrency(1234.5), "1,235"},
      {ToCurrency(9'007'199'254'740'993L), "9,007,199,254,740,993"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // The same cut as in the Cap form, returned as a number instead of text.
  EXPECT_EQ(ToExtensionCurrencyCap(1'567'800, 3, 2, true), 1'500'000);
  EXPECT_EQ(GetZeroGroupCount(12'345, 0), 0);
}

}  // namespace
}  // namespace pluvenna
