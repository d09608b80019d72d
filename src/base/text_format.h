// Numbers as players read them, and the format texts of the string table and the balance tables.
// The separators are those of Korean and English: a decimal point, and commas between groups.
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace pluvenna {

// Formats by a pattern such as "#,##0", "00" or "0.000##": a 0 is a digit that always shows, a # one that
// shows when needed, and a comma asks for groups of three. Halves round away from zero.
std::string FormatNumber(double value, std::string_view pattern);

// The same for a number that is given exactly, as plain digits such as "-1234.5".
std::string FormatDigits(std::string_view digits, std::string_view pattern);

// At most `precision` significant digits and no trailing zeros; very large and small values as "1.5E+20".
std::string GeneralText(double value, int precision = 15);

// `text` with every `from` turned into `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to);

// The number that the whole of `text` spells, or nothing.
template <class Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// One value for a format text. It owns what it holds, so a label may keep it.
class FormatArg {
 public:
  FormatArg(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArg(float number) : value(number) {}
  FormatArg(double number) : value(number) {}
  template <std::convertible_to<std::string_view> Text>
  FormatArg(const Text& text) : value(std::string(std::string_view(text))) {}

  // A text ignores the pattern.
  std::string ToString(std::string_view pattern = {}) const;

 private:
  std::variant<std::string, std::int64_t, float, double> value;
};

// Replaces "{0}" or "{0:#,##0}" by the argument of that number. Braces that name no argument stay as they
// are: a slip in a designer's text must show, not crash.
std::string FormatWith(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatWith(format, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}  // namespace pluvenna
