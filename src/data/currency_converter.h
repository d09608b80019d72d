// Short texts for plain numbers: in thousand-groups with unit letters, or in the myriads of East Asia.
#pragma once

#include <array>
#include <span>
#include <string>

namespace pluvenna::CurrencyConverter {

// Word i, counted from 1, names 10 to the power of 4i.
inline constexpr std::array koreanCurrencyList{"만", "억", "조", "경", "해", "자",
                                               "양", "구", "간", "정", "재", "극"};
inline constexpr std::array japanCurrencyList{"万", "億", "兆", "京", "垓", "抒",
                                              "穣", "溝", "澗", "正", "載", "極"};
inline constexpr std::array chinaCurrencyList{"万", "亿", "兆", "京", "垓", "秭",
                                              "穣", "沟", "涧", "正", "载", "极"};

// How many whole groups of `zeroCount` characters follow the first character of the rounded value.
int GetZeroGroupCount(double value, int zeroCount);

// The value divided by that many groups; by all of its own when no count is given.
double ToExtensionCurrency(double value, int zeroCount, int zeroGroupCount, bool returnRealValue = false);
double ToExtensionCurrency(double value, int zeroCount);

// The same, cut off after one decimal while it is below 100 and otherwise after none. With `returnRealValue`
// the result is multiplied back up.
double ToExtensionCurrencyCap(double value, int zeroCount, int zeroGroupCount, bool returnRealValue);

// "1.568B" and "1.5B".
std::string ToCommonCurrencyString(double value);
std::string ToCommonCurrencyCapString(double value);
inline std::string ToExtensionCurrencyString(double value) { return ToCommonCurrencyString(value); }
inline std::string ToExtensionCurrencyCapString(double value) { return ToCommonCurrencyCapString(value); }

// "1.2345만". Letters take over where the words run out.
std::string ToCurrencyString(double value, std::span<const char* const> currencyList);

// "1,234,567".
std::string ToCurrency(double value);
std::string ToCurrency(long value);
std::string ToCurrency(int value);

}  // namespace pluvenna::CurrencyConverter
