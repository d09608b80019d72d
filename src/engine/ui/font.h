// The interface's typefaces, with a fallback for the characters they lack. All are installed fonts, opened
// when first needed; a missing one is a UserError. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/bitmap.h"

namespace pluvenna {

// The game's own typeface, or one that LoadFont has opened.
enum class Font : std::uint8_t { Main };

// White, with its coverage in the alpha.
struct GlyphPicture {
  Bitmap bitmap;
  glm::ivec2 corner{0};  // The upper left, in pixels right of and above the pen.
};

// Opens the main typeface now, so that its absence is reported at launch.
void RequireFont();

Font LoadFont(std::string_view postScriptName);

// How far the pen moves, as a fraction of the text's size. A character without a glyph takes no room.
float GlyphAdvance(Font font, char32_t character);

// The glyph at `size` pixels to the em, grown by `outline` pixels all round.
GlyphPicture RasterizeGlyph(Font font, char32_t character, float size, float outline);

}  // namespace pluvenna
