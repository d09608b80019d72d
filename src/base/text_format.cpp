/*
 * Turns numbers into text by pattern and fills the placeholders of format texts. A real number
 * first becomes plain decimal digits, and FormatDigits then rounds and groups those as characters,
 * so binary fractions cannot disturb the rounding. Integers enter as digits directly. FormatWith
 * finds each placeholder and leaves its argument to FormatArg::ToString, which picks the route by
 * the type held.
 */
#include "base/text_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pluvenna {
namespace {

// The decimal digits that each type is sure to keep.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// "#,##0.00#" reads as one whole digit, two to three decimals, grouped.
struct Pattern {
  std::size_t leastWholeDigits = 1;
  std::size_t leastDecimals = 0;
  std::size_t mostDecimals = 0;
  bool grouped = false;
};

Pattern ReadPattern(std::string_view text) {
  const auto zerosIn = [](std::string_view part) -> std::size_t {
    return std::count(part.begin(), part.end(), '0');
  };
  const std::string_view whole = text.substr(0, text.find('.'));
  // The min keeps substr in range when the pattern has no point.
  const std::string_view decimals = text.substr(std::min(whole.size() + 1, text.size()));
  return {zerosIn(whole), zerosIn(decimals), decimals.size(), whole.find(',') != std::string_view::npos};
}

// Adds one to a run of digits, which may grow by a digit at its front.
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  // Reached only when every digit was a 9: "99" has become "00" and now turns into "100".
  digits.insert(0, "1");
}

std::string WholePart(std::string digits, const Pattern& pattern) {
  // A zero loses all its digits here, and only the pattern's zeros bring any back: 0.5 by "#.##"
  // is ".5".
  digits.erase(0, digits.find_first_not_of('0'));
  if (digits.size() < pattern.leastWholeDigits) {
    digits.insert(0, pattern.leastWholeDigits - digits.size(), '0');
  }
  if (pattern.grouped) {
    // Commas go in from the right, so earlier positions stay valid: "1234567", "1234,567",
    // "1,234,567". The index is signed because it may fall below zero.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
  }
  return digits;
}

// Plain digits of `value`, rounded to `precision` significant ones so that binary noise stays out of sight.
std::string PlainDigits(double value, int precision) {
  const std::string scientific = fmt::format("{:.{}e}", std::abs(value), precision - 1);
  const std::size_t mark = scientific.find('e');
  // Skips the point at index 1, which is there because both precisions in use exceed one. 1234.5
  // at 7 digits is "1.234500e+03", giving "1234500" and four whole digits.
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, mark - 2);
  const int wholeDigits = std::stoi(scientific.substr(mark + 1)) + 1;

  if (wholeDigits <= 0) {
    // 0.05 has -1 whole digits, so one zero goes between the point and the 5.
    digits.insert(0, "0." + std::string(-wholeDigits, '0'));
  } else if (wholeDigits < precision) {
    digits.insert(wholeDigits, ".");
  } else {
    // Digits beyond the precision show as zeros: 123456789 as a float gives "123456800".
    digits.append(wholeDigits - precision, '0');
  }
  return value < 0 ? "-" + digits : digits;
}

std::string FormatReal(double value, int precision, std::string_view pattern) {
  // NaN and infinity have no digits for a pattern to arrange.
  if (pattern.empty() || !std::isfinite(value)) return GeneralText(value, precision);
  return FormatDigits(PlainDigits(value, precision), pattern);
}

// The text for what stands between a pair of braces, or nothing when that names no argument.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args) {
  const std::size_t colon = placeholder.find(':');
  const auto index = ParseNumber<std::size_t>(placeholder.substr(0, colon));
  // "{}", "{name}" and a number past the last argument all end here.
  if (!index || *index >= args.size()) return std::nullopt;
  return args[*index].ToString(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  return FormatReal(value, kDoubleDigits, pattern);
}

std::string FormatDigits(std::string_view digits, std::string_view patternText) {
  const Pattern pattern = ReadPattern(patternText);
  const bool negative = digits.starts_with('-');
  if (negative) digits.remove_prefix(1);

  // Without its point, and with one decimal more than may show, the number rounds like a whole one.
  std::string run(digits);
  // 2.345 by "0.00" becomes "2345" with the point at 1. The last 5 is dropped and rounds "234" up
  // to "235", which gives "2.35".
  const std::size_t point = std::min(run.find('.'), run.size());
  run.erase(point, 1);
  run.resize(point + pattern.mostDecimals + 1, '0');
  const bool roundsUp = run.back() >= '5';
  run.pop_back();
  if (roundsUp) Increment(run);

  // Counted from the end, because Increment may have added a digit: 9.99 by "0.0" goes from "99"
  // to "100", hence "10.0".
  const std::size_t wholeDigits = run.size() - pattern.mostDecimals;
  std::string decimals = run.substr(wholeDigits);
  while (decimals.size() > pattern.leastDecimals && decimals.back() == '0') decimals.pop_back();

  // No sign when everything rounded away: -0.001 by "0.00" is "0.00".
  std::string text = negative && run.find_first_not_of('0') != std::string::npos ? "-" : "";
  text += WholePart(run.substr(0, wholeDigits), pattern);
  return decimals.empty() ? text : text + "." + decimals;
}

std::string GeneralText(double value, int precision) {
  // Negative zero equals 0 too, so it never shows as "-0".
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, precision);
}

std::string FormatArg::ToString(std::string_view pattern) const {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  // A float gets fewer digits, or 0.1f would show the noise of its widening to double.
  if (const auto* single = std::get_if<float>(&value)) return FormatReal(*single, kFloatDigits, pattern);
  if (const auto* real = std::get_if<double>(&value)) return FormatNumber(*real, pattern);
  // Going through double would lose digits of integers beyond 2^53.
  const std::string digits = std::to_string(std::get<std::int64_t>(value));
  return pattern.empty() ? digits : FormatDigits(digits, pattern);
}

std::string FormatWith(std::string_view format, std::span<const FormatArg> args) {
  std::string text;
  for (std::size_t close; (close = format.find('}')) != std::string_view::npos;
       format.remove_prefix(close + 1)) {
    // The nearest brace before the close counts, so "{{0}" keeps its first brace and fills the
    // rest. Inserted text is not scanned again, so braces inside an argument stay literal.
    const std::size_t open = format.rfind('{', close);
    const std::optional<std::string> filled =
        open == std::string_view::npos ? std::nullopt : Fill(format.substr(open + 1, close - open - 1), args);
    text += format.substr(0, filled ? open : close + 1);
    if (filled) text += *filled;
  }
  return text += format;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // Searching resumes after the inserted text, so turning "a" into "aa" ends. `from` must not be
  // empty, as an empty text is found at every position.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace pluvenna
