#include "data/cost.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "base/text_format.h"

namespace pluvenna {
namespace {

constexpr int kLetterCount = 26;
constexpr std::size_t kMaxLetters = 3;
constexpr int kGroupSize = 1000;

// The last decimal that an amount's text shows.
constexpr Decimal kLeastShown = Decimal::Scaled(1, 3);

int LetterValue(char letter) { return letter - CharEnum::A + 1; }

// How many groups `number` is above 1, and how many below, as fractions.
double GroupsAbove(double number) { return std::log(number) / std::log(1000.0); }
double GroupsBelow(double number) { return std::log(number) / std::log(0.001); }

// The exact factor that takes a mantissa up by `gap` groups; zero once that is finer than a decimal.
Decimal Alignment(int gap) { return 3 * gap > Decimal::kMaxScale ? Decimal() : Decimal::Scaled(1, 3 * gap); }

// The mantissa of `amount` as it counts at the higher group `digit`.
Decimal MantissaAt(const Cost& amount, int digit) {
  return digit == amount.digit ? amount.value : amount.value * Alignment(digit - amount.digit);
}

Cost Carry(const Cost& amount) {
  if (amount.value < kGroupSize) return amount;
  return Cost::Unnormalised(MantissaAt(amount, amount.digit + 1), amount.digit + 1);
}

Cost Upward(const Cost& amount) {
  // Nearly every mantissa is clearly less than two groups up, and needs no logarithm.
  if (amount.value < kGroupSize * kGroupSize - 1) return Carry(amount);
  const int digit = amount.digit + static_cast<int>(GroupsAbove(amount.value.ToDouble()));
  return Cost::Unnormalised(MantissaAt(amount, digit), digit);
}

Cost Downward(Cost amount) {
  if (amount.value.IsZero()) return CharEnum::ZeroCost;
  if (amount.value.IsNegative() || amount.value >= 1) return amount;
  const int wanted = static_cast<int>(std::ceil(GroupsBelow(amount.value.ToDouble())));
  for (int groups = std::min(wanted, amount.digit); groups > 0; --groups) {
    amount = Cost::Unnormalised(amount.value * kGroupSize, amount.digit - 1);
  }
  return amount;
}

// A quotient can have fewer than no groups, which no text could show. It becomes a fraction at group 0.
Cost AtLeastGroupZero(const Cost& amount) {
  return amount.digit < 0 ? Downward(Cost::Unnormalised(MantissaAt(amount, 0), 0)) : amount;
}

int GroupsOf(double number) {
  if (!std::isfinite(number)) throw std::overflow_error("An amount cannot be made of this number.");
  return number >= 1 ? static_cast<int>(GroupsAbove(number)) : 0;
}

double MantissaOf(double number, int groups) { return number * std::pow(0.001, groups); }

// A plain number as an amount.
Cost Split(double number) {
  const int groups = GroupsOf(number);
  return Cost::Unnormalised(MantissaOf(number, groups), groups);
}

// The same for a sum or a difference with `partner`: the smaller number is scaled before it is converted.
Cost SplitBeside(double number, const Cost& partner) {
  const int groups = GroupsOf(number);
  const int digit = std::max(groups, partner.digit);
  return Cost::Unnormalised(MantissaOf(MantissaOf(number, groups), digit - groups), digit);
}

// The magnitude is normalised before it gets its sign, because the passes leave negative mantissas alone.
Cost Difference(const Cost& a, const Cost& b, bool sameGroup) {
  const int digit = std::max(a.digit, b.digit);
  const bool negative = sameGroup ? a.value < b.value : a.digit < b.digit;
  const Decimal difference = MantissaAt(a, digit) - MantissaAt(b, digit);
  const Decimal magnitude = negative ? -difference : difference;
  if (sameGroup && magnitude < kLeastShown) return CharEnum::ZeroCost;

  const Cost result = Downward(Cost::Unnormalised(magnitude, digit));
  return negative ? Cost::Unnormalised(-result.value, result.digit) : result;
}

}  // namespace

Cost::Cost(Decimal val, int dig) : Cost(Downward(Upward(Unnormalised(val, dig)))) {}

Cost::Cost(Decimal val, char dig) : Cost(val, LetterValue(dig)) {}

Cost::Cost(Decimal val, char dig1, char dig2)
    : Cost(val, kLetterCount * LetterValue(dig1) + LetterValue(dig2)) {}

Cost::Cost(Decimal val, char dig1, char dig2, char dig3)
    : Cost(val, kLetterCount * (kLetterCount * LetterValue(dig1) + LetterValue(dig2)) + LetterValue(dig3)) {}

std::optional<Cost> Cost::Parse(std::string_view text) {
  const std::size_t split = std::min(text.find_first_not_of("-.0123456789"), text.size());
  const std::optional<Decimal> mantissa = Decimal::Parse(text.substr(0, split));
  const std::string_view letters = text.substr(split);
  if (!mantissa || letters.size() > kMaxLetters) return std::nullopt;

  int groups = 0;
  for (const char letter : letters) {
    if (letter < CharEnum::A || letter > CharEnum::Z) return std::nullopt;
    groups = groups * kLetterCount + LetterValue(letter);
  }
  return Cost(*mantissa, groups);
}

Cost Cost::Pow(Cost pay, int n) {
  if (n < 0) throw std::domain_error("n > 0 please ");
  if (n == 0) return CharEnum::OneCost;
  const double mantissa = pay.value.ToDouble();
  if (n == 1 || mantissa == 0 || (mantissa == 1 && pay.digit == 0)) return pay;
  if (mantissa == -1 && pay.digit == 0) return n % 2 == 0 ? CharEnum::OneCost : CharEnum::MinusCost;
  if (mantissa < 0) throw std::domain_error("pay < 0.0 error");

  Cost result = CharEnum::OneCost;
  for (; n > 1; n /= 2) {
    if (n % 2 == 1) result = result * pay;
    pay = pay * pay;
  }
  return result * pay;
}

std::string Cost::toText() const { return FormatDigits(value.ToString(), "0.000") + UnitLetters(digit); }

std::string UnitLetters(int groups) {
  std::string letters;
  for (; groups > 0; groups = (groups - 1) / kLetterCount) {
    letters.insert(letters.begin(), static_cast<char>(CharEnum::A + (groups - 1) % kLetterCount));
  }
  return letters;
}

Cost operator+(const Cost& a, const Cost& b) {
  const int digit = std::max(a.digit, b.digit);
  return Carry(Cost::Unnormalised(MantissaAt(a, digit) + MantissaAt(b, digit), digit));
}

Cost operator+(const Cost& a, double b) { return a + SplitBeside(b, a); }

Cost operator-(const Cost& a, const Cost& b) { return Difference(a, b, a.digit == b.digit); }

Cost operator-(const Cost& a, double b) {
  return Carry(Difference(a, SplitBeside(b, a), a.digit == GroupsOf(b)));
}

Cost operator*(const Cost& a, const Cost& b) {
  return Upward(Downward(Cost::Unnormalised(a.value * b.value, a.digit + b.digit)));
}

Cost operator*(const Cost& a, double b) {
  // A zero mantissa must not gain groups, or it would compare as larger than real amounts.
  if (b == 0 || a.value.IsZero()) return CharEnum::ZeroCost;
  if (b > 0 && b < 1) {
    const int borrowed = std::min(static_cast<int>(std::ceil(GroupsBelow(b))), a.digit);
    return Upward(Cost::Unnormalised(a.value * (b * std::pow(1000.0, borrowed)), a.digit - borrowed));
  }
  const Cost factor = Split(b);
  return Upward(Cost::Unnormalised(a.value * factor.value, a.digit + factor.digit));
}

Cost operator/(const Cost& a, const Cost& b) {
  return AtLeastGroupZero(Upward(Downward(Cost::Unnormalised(a.value / b.value, a.digit - b.digit))));
}

Cost operator/(const Cost& a, double b) {
  if (b >= 2) return a / Split(b);
  const int gained = b > 0 && !a.value.IsZero() ? static_cast<int>(GroupsBelow(b)) : 0;
  return Upward(Cost::Unnormalised(a.value / (b * std::pow(1000.0, gained)), a.digit + gained));
}

std::weak_ordering operator<=>(const Cost& a, const Cost& b) {
  return a.digit != b.digit ? std::weak_ordering(a.digit <=> b.digit) : a.value <=> b.value;
}

std::weak_ordering operator<=>(const Cost& a, double b) { return a <=> Split(b); }

bool operator==(const Cost& a, double b) {
  // Single precision, so mantissas that differ only in tiny fractions count as equal too.
  constexpr float kCloseEnough = 1e-16f;
  const int groups = GroupsOf(b);
  const float difference = static_cast<float>(a.value.ToDouble()) - static_cast<float>(MantissaOf(b, groups));
  return a.digit == groups && std::abs(difference) < kCloseEnough;
}

}  // namespace pluvenna
