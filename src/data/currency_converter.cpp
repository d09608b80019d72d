/*
 * Shortens plain numbers by counting their digit groups, dividing by the matching power of ten and
 * appending a unit. GetZeroGroupCount picks the group for the text functions, which pass the same
 * count to the scaling and to the choice of unit, so that number and unit agree.
 */
#include "data/currency_converter.h"

#include <cmath>

#include "base/text_format.h"
#include "data/cost.h"

namespace pluvenna::CurrencyConverter {
namespace {

constexpr int kThousandZeros = 3;
constexpr int kMyriadZeros = 4;
constexpr const char* kGrouped = "{0:#,##0}";

double GroupUnit(int zeroCount, int zeroGroupCount) { return std::pow(10.0, zeroCount * zeroGroupCount); }

}  // namespace

int GetZeroGroupCount(double value, int zeroCount) {
  // Avoids the division by zero below.
  if (zeroCount == 0) return 0;
  // Counts on the rounded text: 1567800 has 7 characters, and (7 - 1) / 3 gives 2 groups. A value
  // of 999.9 rounds to "1000" and so already counts as one group.
  return (static_cast<int>(FormatNumber(value, "0.").size()) - 1) / zeroCount;
}

double ToExtensionCurrency(double value, int zeroCount, int zeroGroupCount, bool) {
  return value / GroupUnit(zeroCount, zeroGroupCount);
}

double ToExtensionCurrency(double value, int zeroCount) {
  return ToExtensionCurrency(value, zeroCount, GetZeroGroupCount(value, zeroCount));
}

double ToExtensionCurrencyCap(double value, int zeroCount, int zeroGroupCount, bool returnRealValue) {
  const double scaled = ToExtensionCurrency(value, zeroCount, zeroGroupCount);
  // Floors, so a positive amount is not shown larger than it is: 1567800 with 2 groups scales to
  // 1.5678 and becomes 1.5, while 123456 with 1 group becomes 123.
  const double capped =
      zeroGroupCount <= 0 || scaled >= 100 ? std::floor(scaled) : std::floor(scaled * 10) / 10;
  return returnRealValue ? GroupUnit(zeroCount, zeroGroupCount) * capped : capped;
}

std::string ToCommonCurrencyString(double value) {
  const int groups = GetZeroGroupCount(value, kThousandZeros);
  if (groups <= 0) return GeneralText(value);
  return FormatNumber(ToExtensionCurrency(value, kThousandZeros, groups), "0.000") + UnitLetters(groups);
}

std::string ToCommonCurrencyCapString(double value) {
  const int groups = GetZeroGroupCount(value, kThousandZeros);
  // Needs no branch for small values, because UnitLetters returns an empty text for group 0.
  return GeneralText(ToExtensionCurrencyCap(value, kThousandZeros, groups, false)) + UnitLetters(groups);
}

std::string ToCurrencyString(double value, std::span<const char* const> currencyList) {
  const int groups = GetZeroGroupCount(value, kMyriadZeros);
  const int words = static_cast<int>(currencyList.size());
  const std::string number = GeneralText(ToExtensionCurrency(value, kMyriadZeros, groups));
  // Together with the test for `groups < 1`, this keeps the index below inside the list. With 12
  // words, group 13 gets the letter A.
  if (groups > words) return number + UnitLetters(groups - words);
  return groups < 1 ? number : number + currencyList[groups - 1];
}

std::string ToCurrency(double value) { return Format(kGrouped, value); }
std::string ToCurrency(long value) { return Format(kGrouped, value); }
std::string ToCurrency(int value) { return Format(kGrouped, value); }

}  // namespace pluvenna::CurrencyConverter
