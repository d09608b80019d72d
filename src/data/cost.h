// The amount in which every heart total, price, reward and level multiplier is counted.
//
// Hearts grow without bound, so an amount is a decimal mantissa and a count of thousand-groups, which players
// see as unit letters: 1.500A is fifteen hundred, 1.500B a million and a half. Amounts are values; a holder
// changes by replacing its amount.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "base/decimal.h"
#include "base/json_record.h"

namespace pluvenna {

struct Cost {
  // From 1 up to 1000 once normalised; only group 0 holds fractions.
  Decimal value;
  // The amount is `value` times 1000 to this power.
  int digit = 0;

  constexpr Cost() = default;
  explicit Cost(Decimal val, int dig = 0);
  Cost(Decimal val, char dig);
  Cost(Decimal val, char dig1, char dig2);
  Cost(Decimal val, char dig1, char dig2, char dig3);

  // The amount with exactly these fields.
  static constexpr Cost Unnormalised(Decimal val, int dig) {
    Cost amount;
    amount.value = val;
    amount.digit = dig;
    return amount;
  }

  // Reads a mantissa followed by up to three unit letters, such as "1.5AB".
  static std::optional<Cost> Parse(std::string_view text);

  // Throws a std::domain_error for a negative exponent, and for most negative amounts.
  static Cost Pow(Cost pay, int n);

  // Three decimals and the unit letters.
  std::string toText() const;
  std::string text() const { return toText(); }

  bool Equals(const Cost& other) const { return toText() == other.toText(); }
  std::size_t GetHashCode() const { return value.Hash() ^ static_cast<std::size_t>(digit); }

  JSON_RECORD("Cost", value, digit)
};

// An operand that is ten or more groups smaller than the other adds or subtracts nothing, and amounts of one
// group that differ by less than the text shows subtract to zero.
Cost operator+(const Cost& a, const Cost& b);
Cost operator+(const Cost& a, double b);
Cost operator-(const Cost& a, const Cost& b);
Cost operator-(const Cost& a, double b);
Cost operator*(const Cost& a, const Cost& b);
Cost operator*(const Cost& a, double b);
Cost operator/(const Cost& a, const Cost& b);
Cost operator/(const Cost& a, double b);

// The group counts decide first, which orders amounts by size only while they are not negative. To ask
// whether a difference fell below zero, use `value.IsNegative()`.
std::weak_ordering operator<=>(const Cost& a, const Cost& b);
std::weak_ordering operator<=>(const Cost& a, double b);

// Two amounts are equal when they print alike.
inline bool operator==(const Cost& a, const Cost& b) { return a.Equals(b); }
bool operator==(const Cost& a, double b);

// The letters of a group count: none for 0, then A to Z, AA to ZZ, AAA and so on.
std::string UnitLetters(int groups);

namespace CharEnum {

inline constexpr char A = 'A', B = 'B', C = 'C', D = 'D', E = 'E', F = 'F', G = 'G', H = 'H', I = 'I',
                      J = 'J', K = 'K', L = 'L', M = 'M', N = 'N', O = 'O', P = 'P', Q = 'Q', R = 'R',
                      S = 'S', T = 'T', U = 'U', V = 'V', W = 'W', X = 'X', Y = 'Y', Z = 'Z';

inline constexpr Cost ZeroCost;
inline constexpr Cost OneCost = Cost::Unnormalised(1, 0);
inline constexpr Cost MinusCost = Cost::Unnormalised(-1, 0);

// 100.000C, the least that a heart package grants.
inline constexpr Cost PackageCost = Cost::Unnormalised(Decimal::Scaled(100'000, 3), C - A + 1);

}  // namespace CharEnum
}  // namespace pluvenna
