#include "base/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "base/text_format.h"

namespace pluvenna {
namespace {

using Bits = unsigned __int128;

constexpr int kCoefficientBits = 96;
constexpr Bits kCoefficientLimit = Bits{1} << kCoefficientBits;

// The highest power of ten that fits 64 bits.
constexpr int kMaxLimbPower = 19;

constexpr auto kPowersOfTen = [] {
  std::array<Bits, Decimal::kMaxScale + 1> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// A double converts with this many significant digits, so whole numbers below the limit convert exactly.
constexpr int kDoubleDigits = 15;
constexpr double kExactWholeLimit = 1e15;

[[noreturn]] void Overflow() { throw std::overflow_error("The value is too large for a decimal."); }

// Room for the longest text: a sign, 29 digits and a point.
using TextBuffer = std::array<char, 32>;

// Plain digits with as many decimals as the scale says, written into `text` so that nothing is allocated.
std::string_view Spell(TextBuffer& text, Bits coefficient, int scale, bool negative) {
  char* end = text.data();
  if (negative) *end++ = '-';
  end = fmt::format_to(end, "{:0{}}", coefficient, scale + 1);
  if (scale > 0) {
    std::copy_backward(end - scale, end, end + 1);
    *(end - scale) = '.';
    ++end;
  }
  return {text.data(), end};
}

}  // namespace

// An unsigned integer of 192 bits: room for the exact sum or product of any two coefficients.
class Decimal::Wide {
 public:
  Wide(Bits value = 0) : Wide(0, value) {}

  static Wide Product(Bits a, Bits b) {
    const Bits a0 = Limb(a), a1 = a >> 64, b0 = Limb(b), b1 = b >> 64;
    const Bits cross = a0 * b1 + a1 * b0;
    return Wide(Limb(a1 * b1), a0 * b0) + Wide(Limb(cross >> 64), cross << 64);
  }

  Wide operator+(const Wide& other) const {
    const Bits sum = Narrow() + other.Narrow();
    return {top + other.top + (sum < Narrow()), sum};
  }
  Wide operator-(const Wide& other) const {
    return {top - other.top - (Narrow() < other.Narrow()), Narrow() - other.Narrow()};
  }
  auto operator<=>(const Wide&) const = default;

  // The lower 128 bits.
  Bits Narrow() const { return Bits{middle} << 64 | bottom; }

  // No more digits than must be dropped for the rest to fit a coefficient, and usually exactly those.
  int SurplusDigits() const {
    const int bits = top ? 128 + std::bit_width(top) : 64 + std::bit_width(middle);
    // 77/256 is the number of decimal digits in one bit, rounded down.
    return bits <= kCoefficientBits ? 0 : (bits - kCoefficientBits - 1) * 77 / 256 + 1;
  }

  // Divides in place and returns the remainder.
  std::uint64_t Divide(std::uint64_t divisor) {
    return DivideLimb(bottom, DivideLimb(middle, DivideLimb(top, 0, divisor), divisor), divisor);
  }

 private:
  Wide(std::uint64_t top, Bits rest) : top(top), middle(Limb(rest >> 64)), bottom(Limb(rest)) {}

  static std::uint64_t Limb(Bits value) { return static_cast<std::uint64_t>(value); }

  // One step of a long division. The leading limbs are mostly too small to need the slow instruction.
  static std::uint64_t DivideLimb(std::uint64_t& limb, std::uint64_t carried, std::uint64_t divisor) {
    const Bits dividend = Bits{carried} << 64 | limb;
    limb = dividend < divisor ? 0 : Limb(dividend / divisor);
    return Limb(dividend) - limb * divisor;
  }

  std::uint64_t top, middle, bottom;
};

inline Decimal::Wide Decimal::CoefficientAt(int widerScale) const {
  if (widerScale == scale) return Coefficient();
  return Wide::Product(Coefficient(), kPowersOfTen[widerScale - scale]);
}

// Inlined, because handing a Wide over through memory costs as much as the arithmetic.
[[gnu::always_inline]] inline Decimal Decimal::Rounded(Wide coefficient, int scale, bool negative,
                                                       bool inexact) {
  std::uint64_t dropped = 0;
  std::uint64_t unit = 1;
  while (const int surplus = std::max(coefficient.SurplusDigits(), scale - kMaxScale)) {
    const int digits = std::min(surplus, kMaxLimbPower);
    inexact |= dropped != 0;
    unit = static_cast<std::uint64_t>(kPowersOfTen[digits]);
    dropped = coefficient.Divide(unit);
    scale -= digits;
  }
  if (scale < 0) Overflow();

  const Bits kept = coefficient.Narrow();
  const bool roundsUp = dropped > unit - dropped || (dropped == unit - dropped && (inexact || kept % 2 == 1));
  if (kept + roundsUp < kCoefficientLimit) return Decimal(kept + roundsUp, scale, negative);

  // Rounding up has just overflowed the coefficient, so one more digit has to go.
  if (scale == 0) Overflow();
  return Decimal((kCoefficientLimit + 5) / 10, scale - 1, negative);
}

Decimal::Decimal(double number) {
  if (std::abs(number) < kExactWholeLimit && number == std::trunc(number)) {
    *this = Decimal(static_cast<std::int64_t>(number));
    return;
  }
  std::array<char, 32> text;
  char* const end =
      std::to_chars(text.begin(), text.end(), number, std::chars_format::general, kDoubleDigits).ptr;
  const std::optional<Decimal> parsed = Parse({text.begin(), end});
  if (!parsed) Overflow();
  if (!parsed->IsZero()) *this = *parsed;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);

  int scale = 0;
  if (const std::size_t mark = text.find_first_of("eE"); mark != std::string_view::npos) {
    const std::string_view exponentText = text.substr(mark + 1);
    const auto exponent =
        ParseNumber<std::int16_t>(exponentText.substr(exponentText.starts_with('+') ? 1 : 0));
    if (!exponent) return std::nullopt;
    scale = -*exponent;
    text = text.substr(0, mark);
  }

  // A few digits beyond a coefficient's are kept for rounding. The rest only count as zero or not.
  constexpr Bits kKeepLimit = kCoefficientLimit * 100;
  Bits digits = 0;
  bool anyDigit = false, afterPoint = false, inexact = false;
  for (const char c : text) {
    if (c == '.' && !std::exchange(afterPoint, true)) continue;
    if (c < '0' || c > '9') return std::nullopt;
    anyDigit = true;
    scale += afterPoint;
    if (digits < kKeepLimit) {
      digits = digits * 10 + (c - '0');
    } else {
      inexact |= c != '0';
      --scale;
    }
  }
  if (!anyDigit) return std::nullopt;
  for (; scale < 0 && digits < kKeepLimit; ++scale) digits *= 10;

  try {
    return Rounded(digits, scale, negative, inexact);
  } catch (const std::overflow_error&) {
    return std::nullopt;
  }
}

std::string Decimal::ToString() const {
  TextBuffer text;
  return std::string(Spell(text, Coefficient(), scale, negative));
}

double Decimal::ToDouble() const {
  // The wider quotient is off by a few of its own steps at most. That settles the nearest double, except in
  // the rare case that it lies almost halfway between two.
  constexpr long double kDoubt = 4 * std::numeric_limits<long double>::epsilon();
  const long double quotient = (high * 0x1p64L + low) / static_cast<long double>(kPowersOfTen[scale]);
  const auto nearest = static_cast<double>(quotient * (1 - kDoubt));
  if (nearest != static_cast<double>(quotient * (1 + kDoubt))) {
    TextBuffer text;
    return *ParseNumber<double>(Spell(text, Coefficient(), scale, negative));
  }
  return negative ? -nearest : nearest;
}

std::size_t Decimal::Hash() const { return std::hash<double>()(ToDouble()); }

Decimal operator+(Decimal a, Decimal b) {
  const int scale = std::max<int>(a.scale, b.scale);
  const Decimal::Wide x = a.CoefficientAt(scale), y = b.CoefficientAt(scale);
  if (a.negative == b.negative) return Decimal::Rounded(x + y, scale, a.negative);
  return x < y ? Decimal::Rounded(y - x, scale, b.negative) : Decimal::Rounded(x - y, scale, a.negative);
}

Decimal operator*(Decimal a, Decimal b) {
  return Decimal::Rounded(Decimal::Wide::Product(a.Coefficient(), b.Coefficient()), a.scale + b.scale,
                          a.negative != b.negative);
}

Decimal operator/(Decimal a, Decimal b) {
  if (b.IsZero()) throw std::domain_error("A decimal cannot be divided by zero.");
  const Bits divisor = b.Coefficient();
  Bits quotient = a.Coefficient() / divisor;
  Bits remainder = a.Coefficient() % divisor;
  int scale = a.scale - b.scale;

  // Long division, until it comes out even or has produced one digit more than can be kept.
  while ((remainder != 0 || scale < 0) && quotient < kCoefficientLimit && scale <= Decimal::kMaxScale) {
    quotient = quotient * 10 + remainder * 10 / divisor;
    remainder = remainder * 10 % divisor;
    ++scale;
  }
  return Decimal::Rounded(quotient, scale, a.negative != b.negative, remainder != 0);
}

std::weak_ordering operator<=>(Decimal a, Decimal b) {
  if (a.negative != b.negative) return a.negative ? std::weak_ordering::less : std::weak_ordering::greater;
  const int scale = std::max<int>(a.scale, b.scale);
  const Decimal::Wide x = a.CoefficientAt(scale), y = b.CoefficientAt(scale);
  return a.negative ? y <=> x : x <=> y;
}

}  // namespace pluvenna
