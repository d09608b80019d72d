/*
 * Turns label markup into letters with their own colour and size, or into plain text. Both parsers
 * walk the view from its front: OpenTags first tries to consume a tag, and only when it declines
 * is a character or byte taken as content. An opening tag pushes onto a stack and its closing tag
 * pops it, so a letter takes whatever is on top at that point.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

#include "base/utf8.h"

namespace pluvenna {
namespace {

constexpr unsigned kLargestSize = 400;

// Softer than the pure colours, so that they sit well on the cream cards.
constexpr std::pair<std::string_view, Color> kNamedColors[] = {{"red", Color::Hex(0xF0484F)},
                                                               {"orange", Color::Hex(0xF08A24)},
                                                               {"yellow", Color::Hex(0xFFD23F)},
                                                               {"green", Color::Hex(0x4CA83C)},
                                                               {"blue", Color::Hex(0x2F95DC)},
                                                               {"purple", Color::Hex(0x8F62E0)},
                                                               {"white", kWhite},
                                                               {"black", kBlack}};

std::optional<unsigned> ParseDigits(std::string_view digits, int base) {
  unsigned value = 0;
  // Empty input, a stray character at the end and a number too large for unsigned all give
  // nullopt, so "40px" is no size.
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
  return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, color] : kNamedColors) {
    if (value == name) return color;
  }
  const std::optional<unsigned> bits =
      value.starts_with('#') ? ParseDigits(value.substr(1), 16) : std::nullopt;
  if (bits && value.size() == 7) return Color::Hex(*bits);
  // The lowest byte is the alpha: #4CA83C80 gives the colour 0x4CA83C and an alpha of 128 / 255,
  // about 0.5.
  if (bits && value.size() == 9) return Color::Hex(*bits >> 8, (*bits & 0xFF) / 255.0f);
  return {};
}

// The tags that are open at a point of the text, innermost last.
struct OpenTags {
  // Consumes the tag that `text` starts with, if it starts with one.
  bool Read(std::string_view& text) {
    const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    // A refused tag leaves the text untouched, so the caller takes the opening bracket as content
    // and tries again behind it. A lone bracket ahead of a real tag thus stays visible, and the
    // tag still works.
    if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  bool Apply(std::string_view tag) {
    // Without an equals sign, npos + 1 wraps to 0 and the value is the whole tag; the prefix tests
    // below then refuse a bare "red".
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag == "/color") {
      // The nullopt at the bottom is never popped, so back() stays valid after a surplus closing
      // tag, which is swallowed.
      if (colors.size() > 1) colors.pop_back();
    } else if (tag == "/size") {
      if (sizes.size() > 1) sizes.pop_back();
    } else if (const auto color = ParseColor(value); color && tag.starts_with("color=")) {
      colors.push_back(color);
    } else if (const auto size = ParseDigits(value, 10); size && tag.starts_with("size=")) {
      sizes.push_back(std::min(*size, kLargestSize));
    } else {
      return false;
    }
    return true;
  }

  std::vector<std::optional<Color>> colors{std::nullopt};
  std::vector<std::optional<float>> sizes{std::nullopt};
};

}  // namespace

std::vector<Letter> ParseRichText(std::string_view markup) {
  std::vector<Letter> letters;
  OpenTags open;
  while (!markup.empty()) {
    if (open.Read(markup)) continue;
    if (const char32_t character = TakeCodePoint(markup); character != kReplacementCharacter) {
      letters.push_back({character, open.colors.back(), open.sizes.back()});
    }
  }
  return letters;
}

std::string WithoutTags(std::string_view markup) {
  std::string plain;
  OpenTags open;
  while (!markup.empty()) {
    if (open.Read(markup)) continue;
    plain += markup.front();
    markup.remove_prefix(1);
  }
  return plain;
}

}  // namespace pluvenna
