#include "engine/ui/text_layout.h"

#include <span>

#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"

namespace pluvenna {
namespace {

// As fractions of the text's size. The ascent is the one that centres Hangul on its line.
constexpr float kAscent = 0.86f;
constexpr float kLineGap = 0.32f;

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.3f;
// Down to this, smaller text reads better than a word cut in two.
constexpr float kShrinkBeforeSplitting = 0.8f;
// Hangul still looks natural at this share of its width.
constexpr float kTightestSqueeze = 0.8f;
// Rounding must not wrap a text whose room was measured from it.
constexpr float kSlack = 0.01f;

// Chinese and Japanese have no blanks, so their lines may break before any letter.
bool StandsAlone(char32_t character) { return character >= U'\u3040' && character <= U'\u9FFF'; }

class Typesetter {
 public:
  Typesetter(std::span<const Letter> letters, const TextStyle& style, float width, float shrink)
      : letters(letters), style(style), width(style.wrap ? width : kInfinity) {
    layout.shrink = shrink;
    for (size_t start = 0; start < letters.size();) start = SetLine(start);
    for (SetLetter& letter : layout.letters) letter.pen.x += layout.size.x * style.align.x;
  }

  TextLayout layout;
  bool splitAWord = false;

 private:
  float SizeOf(const Letter& letter) const { return letter.size.value_or(style.size) * layout.shrink; }
  float AdvanceOf(const Letter& letter) const {
    return (GlyphAdvance(style.font, letter.character) + style.weight) * SizeOf(letter);
  }

  size_t LineEnd(size_t start) {
    size_t lastBreak = start;
    float used = 0;
    for (size_t i = start; i < letters.size(); ++i) {
      const char32_t character = letters[i].character;
      if (character == U'\n') return i;
      if (character == U' ' || StandsAlone(character)) lastBreak = i;
      used += AdvanceOf(letters[i]);
      if (used <= width || i == start) continue;
      splitAWord |= lastBreak == start;
      return lastBreak == start ? i : lastBreak;
    }
    return letters.size();
  }

  // Sets the line about x = 0 by its alignment, and tells where the next one starts.
  size_t SetLine(size_t start) {
    const size_t end = LineEnd(start);
    const std::span<const Letter> line = letters.subspan(start, end - start);
    float length = 0;
    float height = SizeOf(letters[start]);
    for (const Letter& letter : line) {
      length += AdvanceOf(letter);
      height = std::max(height, SizeOf(letter));
    }
    const float top = layout.size.y + (layout.lineCount++ > 0 ? height * kLineGap : 0);
    Vec2 pen{-length * style.align.x, -top - height * kAscent};
    for (const Letter& letter : line) {
      if (letter.character != U' ') {
        layout.letters.push_back({letter.character, pen, SizeOf(letter), letter.color, style.font});
      }
      pen.x += AdvanceOf(letter);
    }
    layout.size = {std::max(layout.size.x, length), top + height};
    const bool endsAtBlank = end < letters.size() && letters[end].character <= U' ';
    return end + endsAtBlank;
  }

  std::span<const Letter> letters;
  const TextStyle& style;
  float width;
};

void SqueezeInto(TextLayout& layout, float width) {
  if (layout.size.x <= width) return;
  const float squeeze = std::max((width - kSlack) / layout.size.x, kTightestSqueeze);
  layout.size.x *= squeeze;
  for (SetLetter& letter : layout.letters) {
    letter.pen.x *= squeeze;
    letter.squeeze = squeeze;
  }
}

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 room) {
  std::vector<Letter> letters = ParseRichText(markup);
  std::erase_if(letters,
                [](const Letter& letter) { return letter.character < U' ' && letter.character != U'\n'; });
  for (const int axis : {0, 1}) room[axis] = room[axis] > 0 ? room[axis] + kSlack : kInfinity;
  for (float shrink = 1;; shrink *= kShrinkStep) {
    Typesetter set(letters, style, room.x, shrink);
    if (!style.wrap) SqueezeInto(set.layout, room.x);
    const bool fits = set.layout.size.x <= room.x && set.layout.size.y <= room.y;
    const bool reads = !set.splitAWord || shrink < kShrinkBeforeSplitting;
    if ((fits && reads) || shrink < kSmallestShrink) return std::move(set.layout);
  }
}

}  // namespace pluvenna
