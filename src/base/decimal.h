// A decimal floating number: a sign, a 96-bit coefficient and a scale, the count of decimals, from 0 to 28.
//
// Arithmetic is exact while the result fits and rounds to the nearest (halves to even) when it does not. The
// scale carries through, so 1.5 times 2 is 3.0. A result beyond the range throws a std::overflow_error.
// It allocates nothing.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pluvenna {

class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  constexpr Decimal() = default;
  constexpr Decimal(std::signed_integral auto whole) : Decimal(Scaled(whole, 0)) {}

  // Rounds to 15 significant digits.
  Decimal(double number);

  // `coefficient` divided by ten to the power of `scale`: Scaled(1500, 3) is 1.500.
  static constexpr Decimal Scaled(std::int64_t coefficient, int scale) {
    const auto bits = static_cast<std::uint64_t>(coefficient);
    return Decimal(coefficient < 0 ? 0 - bits : bits, scale, coefficient < 0);
  }

  // Reads "-12.50" or "1.25E+3", keeping the scale. Nothing for other texts and for numbers out of range.
  static std::optional<Decimal> Parse(std::string_view text);

  // Plain digits with as many decimals as the scale says.
  std::string ToString() const;

  // The nearest double.
  double ToDouble() const;

  constexpr bool IsZero() const { return low == 0 && high == 0; }
  constexpr bool IsNegative() const { return negative; }

  // Equal numbers hash alike, whatever their scales.
  std::size_t Hash() const;

  constexpr Decimal operator-() const { return Decimal(Coefficient(), scale, !negative); }
  friend Decimal operator+(Decimal a, Decimal b);
  friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
  friend Decimal operator*(Decimal a, Decimal b);

  // Throws a std::domain_error when `b` is zero.
  friend Decimal operator/(Decimal a, Decimal b);

  friend std::weak_ordering operator<=>(Decimal a, Decimal b);
  friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

 private:
  using Bits = unsigned __int128;
  class Wide;

  constexpr Decimal(Bits coefficient, int scale, bool negative)
      : low(static_cast<std::uint64_t>(coefficient)),
        high(static_cast<std::uint32_t>(coefficient >> 64)),
        scale(static_cast<std::uint32_t>(scale)),
        negative(negative && coefficient != 0) {}

  // The nearest number to `coefficient` at `scale`. `inexact` says that digits beyond it were cut off.
  static Decimal Rounded(Wide coefficient, int scale, bool negative, bool inexact = false);

  constexpr Bits Coefficient() const { return Bits{high} << 64 | low; }
  Wide CoefficientAt(int widerScale) const;

  std::uint64_t low = 0;
  // Bit fields, so that a whole number is made and handed on in two registers.
  std::uint64_t high : 32 = 0;
  std::uint64_t scale : 31 = 0;
  std::uint64_t negative : 1 = false;
};

}  // namespace pluvenna
