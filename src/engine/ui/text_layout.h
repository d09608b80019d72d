// Breaks a label's text into lines and sets its letters, in canvas units, whatever the screen's resolution.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace pluvenna {

enum class Font : std::uint8_t;

struct TextStyle {
  float size = 36;
  Color color;  // Becomes the label's colour when it is given this style.
  // How much every stroke is thickened on each side, as a fraction of the size.
  float weight = 0;
  float outline = 0;
  Color outlineColor;
  // Where the text sits in its rectangle: (0, 0) at the lower left, (1, 1) at the upper right.
  Vec2 align{0.5f};
  bool wrap = true;
  Font font{};

  constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
  constexpr TextStyle Aligned(Vec2 value) const { return With(&TextStyle::align, value); }
  constexpr TextStyle Left() const { return Aligned({0, align.y}); }
  constexpr TextStyle Right() const { return Aligned({1, align.y}); }
  constexpr TextStyle Top() const { return Aligned({align.x, 1}); }
  constexpr TextStyle OneLine() const { return With(&TextStyle::wrap, false); }
  constexpr TextStyle Outlined(float width, Color value) const {
    return With(&TextStyle::outline, width).With(&TextStyle::outlineColor, value);
  }

  bool operator==(const TextStyle&) const = default;

 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};

struct SetLetter {
  char32_t character = 0;
  Vec2 pen{};  // On the baseline, from the upper left of the block.
  float size = 0;
  std::optional<Color> color;
  Font font{};
  float squeeze = 1;  // Of its natural width.
};

struct TextLayout {
  std::vector<SetLetter> letters;  // Without the blanks.
  Vec2 size{};
  int lineCount = 0;
  float shrink = 1;  // Below 1 when the text was made smaller to fit.
};

// Lines break between words, and inside one only when it is longer than a line. Text that would overflow
// `room` is set smaller until it fits; a text that does not wrap is first made a little narrower.
// An axis of no length sets no limit.
TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 room);

}  // namespace pluvenna
