// The interface's one typeface, with a fallback for the characters it lacks. Both are installed fonts,
// opened when first needed; a missing one is a UserError. Main thread only.
#pragma once

#include "base/bitmap.h"

namespace pluvenna {

// White, with its coverage in the alpha.
struct GlyphPicture {
  Bitmap bitmap;
  glm::ivec2 corner{0};  // The upper left, in pixels right of and above the pen.
};

// Opens the typeface now, so that its absence is reported at launch.
void RequireFont();

bool HasGlyph(char32_t character);

// How far the pen moves, as a fraction of the text's size. A character without a glyph takes no room.
float GlyphAdvance(char32_t character);

// The glyph at `size` pixels to the em, grown by `outline` pixels all round.
GlyphPicture RasterizeGlyph(char32_t character, float size, float outline);

}  // namespace pluvenna
