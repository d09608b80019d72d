// A label. It wraps in its rectangle and shrinks rather than overflow it; engine/ui/rich_text.h tells
// the markup it understands. Setting a text costs a copy: it is laid out only when it is next drawn.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace pluvenna {

class Text : public Graphic {
 public:
  // With its markup.
  const std::string& GetText() const { return text; }
  virtual void SetText(std::string_view value);

  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);
  void SetFont(Font font);

  // The room the text takes at its full size when its lines are at most `width` long; 0 sets no limit.
  Vec2 PreferredSize(float width = 0) const;

  // The text as it is set in a rectangle of that size.
  const TextLayout& LayoutIn(Vec2 room) const;

  void Paint(Painter& painter) override;

 private:
  struct Setting {
    std::optional<Vec2> room;  // Absent when the layout is out of date.
    TextLayout layout;
  };

  const TextLayout& Refresh(Setting& setting, Vec2 room) const;
  void Invalidate() { shown.room = preferred.room = std::nullopt; }

  std::string text;
  TextStyle style;
  mutable Setting shown;
  mutable Setting preferred;
};

}  // namespace pluvenna
