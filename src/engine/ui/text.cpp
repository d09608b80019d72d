#include "engine/ui/text.h"

#include <utility>

#include "engine/ui/painter.h"

namespace pluvenna {
namespace {

// The outline hangs a little low, as a fraction of its width, which gives letters the buttons' lower lip.
constexpr float kOutlineDrop = 0.35f;

}  // namespace

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  Invalidate();
}

void Text::SetStyle(const TextStyle& value) {
  style = value;
  color = value.color;
  Invalidate();
}

void Text::SetFont(Font font) {
  if (std::exchange(style.font, font) != font) Invalidate();
}

Vec2 Text::PreferredSize(float width) const { return Refresh(preferred, {width, 0}).size; }

const TextLayout& Text::LayoutIn(Vec2 room) const { return Refresh(shown, room); }

const TextLayout& Text::Refresh(Setting& setting, Vec2 room) const {
  if (setting.room != room) setting = {room, LayOutText(text, style, room)};
  return setting.layout;
}

void Text::Paint(Painter& painter) {
  const Rect& area = painter.Area();
  const TextLayout& layout = LayoutIn(area.Size());
  const Vec2 corner = area.min + (area.Size() - layout.size) * style.align + Vec2(0, layout.size.y);
  // Every outline goes under every letter, or it would bite into its neighbour.
  if (const float outline = style.outline * layout.shrink; outline > 0) {
    const Color rim = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
    for (const SetLetter& letter : layout.letters) {
      painter.PaintLetter(letter, corner, rim, letter.size * style.weight + outline, outline * kOutlineDrop);
    }
  }
  for (const SetLetter& letter : layout.letters) {
    const Color ink = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    painter.PaintLetter(letter, corner, ink, letter.size * style.weight);
  }
}

}  // namespace pluvenna
